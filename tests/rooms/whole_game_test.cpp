/*
 * Plays levels 1 to 7 by script in one run and gathers each time and score as further script
 * lines. Those lines are then played on the final page and again by a second driver on the same
 * data folder, so that only stored results can satisfy them.
 */
#include "engine/names.hpp"
#include "support/scripts.hpp"
#include "support/temp_folder.hpp"

namespace pellix::test {
namespace {

using engine::numbered;

TEST(WholeGame, AllSevenRoomsInOneRunAndTheirResultsAfterARestart) {
    constexpr int rooms = 7;
    const support::TempFolder data;
    std::string results;
    {
        // The inner block ends this driver before the next one opens the same folder.
        drive::Driver driver(gamePackage(), {.dataFolder = data.path()});
        int total = 0;
        for (int level = 1; level <= rooms; ++level) {
            ASSERT_TRUE(plays(driver, readScript(numbered("level", level)))) << "level " << level;
            const int seconds = driver.game().shell().timeCount(level);
            ASSERT_GT(seconds, 0);
            // Rounds down, as 5'000'000 / 7 gives 714'285; the check above keeps the divisor above
            // zero.
            const int score = 5'000'000 / seconds;
            total += score;
            results += numbered("seconds ", level) + numbered(" = ", seconds) + '\n';
            results += numbered("score ", level) + numbered(" = ", score) + '\n';
        }
        EXPECT_TRUE(
            plays(driver, results + "screen = evadepage\n" + numbered("text totalscore_mc = ", total)));
    }
    drive::Driver restarted(gamePackage(), {.dataFolder = data.path()});
    EXPECT_TRUE(plays(restarted, results + "stored selectCnt = 8"));
}

}  // namespace
}  // namespace pellix::test
