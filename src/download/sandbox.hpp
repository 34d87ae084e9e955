#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "stage/timeline.hpp"

struct lua_State;
struct lua_Debug;

namespace pellix::download {

/// A Lua state that can reach nothing outside itself, with bounds on its memory and its running time.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    lua_State* state() const { return state_; }

    /// Runs `task`, which may raise Lua errors, and throws `std::runtime_error` for one. `now` is the game's
    /// time, by which the processor time of the calling thread is rationed.
    void run(stage::Duration now, const std::function<void(lua_State*)>& task);

private:
    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void watchTime(lua_State* lua, lua_Debug* where);

    std::size_t memory_ = 0;
    stage::Duration rationStart_{};
    std::chrono::nanoseconds rationUsed_{};
    std::chrono::nanoseconds deadline_{};
    lua_State* state_;
};

}  // namespace pellix::download
