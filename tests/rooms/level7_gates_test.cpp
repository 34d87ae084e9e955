/*
 * Dials the right code into each of four locks of level 7, once without its clue and once with it,
 * and expects the lock to open only in the second case. Each try has a new driver, so no flag or
 * dial position carries over.
 */
#include <vector>

#include "engine/names.hpp"
#include "levels/level7/level7.hpp"
#include "support/scripts.hpp"

namespace pellix::test {
namespace {

using namespace levels::level7;

struct Lock {
    std::string name;
    std::string_view view;
    std::vector<int> code;
    engine::Flag clueSeen;
    engine::Flag solved;
};

// Dials start at state 1 and move on by one with each tap, so a state takes one tap fewer than its
// number: {2, 3, 1} gives one tap on s1, two on s2 and none on s3.
std::string dialling(const Lock& lock) {
    std::string script = "wait 100\n";
    int dial = 0;
    for (const int state : lock.code) {
        const std::string tap = "tap " + lock.name + engine::numbered(".s", ++dial) + '\n';
        for (int turn = 1; turn < state; ++turn) script += tap;
    }
    return script + "wait 200";
}

TEST(Level7, TheRightCodeOpensNothingUntilItsClueHasBeenSeen) {
    const std::vector<Lock> locks{
        {"vial2", "zoom8", {5, 3, 4, 2}, moonsShown, planetLockOpen},
        {"vial4", "zoom11", {9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4}, watchOpened, orrerySet},
        {"vial5", "zoom16", {2, 3, 1}, spectrumCast, markLockOpen},
        {"vial6", "zoom17", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, chartUnrolled, starsNumbered},
    };
    for (const Lock& lock : locks) {
        for (const bool seen : {false, true}) {
            drive::Driver driver(gamePackage(), {});
            driver.level(7);
            if (seen) driver.room()->set(lock.clueSeen);
            driver.room()->showView(lock.view);
            ASSERT_TRUE(plays(driver, dialling(lock)));
            EXPECT_EQ(driver.room()->holds(lock.solved), seen) << lock.name;
        }
    }
}

}  // namespace
}  // namespace pellix::test
