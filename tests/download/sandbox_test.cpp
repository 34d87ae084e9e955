/*
 * Checks that the sandbox's time limit counts the script's own processor time. An endless script
 * runs while four other threads spin, and the calling thread's clock is read before and after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>
#include <lua.hpp>
#include <thread>

#include "download/sandbox.hpp"

namespace pellix::download {
namespace {

using namespace std::chrono_literals;

// Counts the time this thread spends on a processor, not its waiting or the work of other threads.
std::chrono::nanoseconds timeOfThisThread() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The sound and the fetches run beside the script, and must not use up its time.
TEST(Sandbox, AScriptThatLoopsIsStoppedOnlyOnceItHasHadItsOwnQuarterSecond) {
    // Their destructors request a stop and join, which ends the loops.
    std::array<std::jthread, 4> others;
    for (auto& other : others) {
        other = std::jthread([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
            }
        });
    }
    Sandbox sandbox;
    const auto start = timeOfThisThread();
    EXPECT_THAT(
        [&] {
            sandbox.run({}, [](lua_State* lua) {
                luaL_loadstring(lua, "while true do end");
                lua_call(lua, 0, 0);
            });
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too long")));
    const auto used = timeOfThisThread() - start;
    // Were the whole process's time counted, five busy threads could use up 250 ms after about 50
    // ms each.
    EXPECT_GE(used, 250ms);
}

}  // namespace
}  // namespace pellix::download
