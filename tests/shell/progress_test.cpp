/*
 * Tests the rules for times, scores and open level slots without any screens. Seconds are fed in
 * one tick at a time, a level is finished with scoreFunc, and the outcome is read from the object,
 * from the store's flushed values, or from a second object built on the same store.
 */
#include "shell/progress.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "services/sqlite_store.hpp"

namespace pellix::shell {
namespace {

class ProgressRules : public testing::Test {
protected:
    static void play(Progress& progress, int level, int seconds) {
        for (int second = 0; second < seconds; ++second) progress.timerFunc(level);
    }

    // No folder is given, so the tests share nothing through the disk.
    services::SqliteStore store{std::nullopt, "Pellix"};
};

TEST_F(ProgressRules, EveryFinishedLevelIsScoredAndStoredAtOnce) {
    // A score is 5'000'000 divided by the seconds, rounded down: 3600 seconds give 1388.
    const struct {
        int level, seconds, score;
    } results[]{{1, 1, 5'000'000}, {7, 7, 714'285}, {8, 3600, 1388}, {12, 120, 41'666}};
    Progress progress(store);
    for (const auto& [level, seconds, score] : results) {
        play(progress, level, seconds);
        progress.scoreFunc(level, level);
        EXPECT_EQ(store.flushed("gameScore" + std::to_string(level)), score);
        EXPECT_EQ(store.flushed("timeCount" + std::to_string(level)), seconds);
    }
    // Level 2 has no seconds, so there is nothing to divide by and no score is stored.
    progress.scoreFunc(2, 2);
    EXPECT_EQ(progress.gameScore(2), 0);
    EXPECT_EQ(store.flushed("gameScore2"), std::nullopt);
}

TEST_F(ProgressRules, TheFirstStoredResultStands) {
    Progress progress(store);
    play(progress, 3, 100);
    // The second, faster round would be worth 83'333, yet the first score and time remain.
    for (const int seconds : {120, 60}) {
        play(progress, 2, seconds);
        progress.scoreFunc(2, 2);
        progress.incFunc(2);
        EXPECT_EQ(progress.gameScore(2), 41'666);
        EXPECT_EQ(progress.timeCount(2), 120);
    }
    EXPECT_EQ(store.flushed("selectCnt"), 8);
    // The level that was left unfinished has its seconds stored, and no score.
    EXPECT_EQ(store.flushed("timeCount3"), 100);
    EXPECT_EQ(store.flushed("gameScore3"), std::nullopt);

    play(progress, 2, 5);
    play(progress, 4, 9);
    // Reloading drops the 5 extra seconds of finished level 2 but keeps the 9 of unfinished level
    // 4.
    progress.reload();
    EXPECT_EQ(progress.timeCount(2), 120);
    EXPECT_EQ(progress.timeCount(4), 9);
}

TEST_F(ProgressRules, LevelsEightToElevenOpenTheNextSlot) {
    // The slot count never falls: level 11 raises it to 12, and finishing level 9 afterwards
    // leaves it there. Levels 7 and 12 open nothing.
    const std::pair<int, int> levelAndSlots[]{{7, 8}, {8, 9}, {11, 12}, {9, 12}, {12, 12}};
    for (const auto& [level, slots] : levelAndSlots) {
        Progress(store).scoreFunc(level, level);
        EXPECT_EQ(Progress(store).selectCnt(), slots) << "after level " << level;
    }
    Progress progress(store);
    progress.incFunc(12);
    // The count stops at 13, so this call changes nothing.
    progress.incFunc(13);
    EXPECT_EQ(store.flushed("selectCnt"), 13);
}

TEST_F(ProgressRules, AnImpossibleStoredValueGivesWayToARealOne) {
    // The first value is too large for an int. Each is treated as if nothing were stored;
    // otherwise it would count as a first result and block the real score.
    for (const double wild : {1e6 * 1e6, -3.0, 0.0, std::numeric_limits<double>::infinity()}) {
        for (const char* key : {"selectCnt", "gameScore1", "timeCount1"}) store.set(key, wild);
        Progress progress(store);
        EXPECT_EQ(progress.selectCnt(), 8) << wild;
        play(progress, 1, 10);
        progress.scoreFunc(1, 1);
        EXPECT_EQ(store.flushed("gameScore1"), 500'000) << wild;
    }
    // 14 lies just above the highest count, so the default of 8 applies, while a fractional time
    // is cut to whole seconds.
    store.set("selectCnt", 14);
    store.set("timeCount2", 12.9);
    EXPECT_EQ(Progress(store).selectCnt(), 8);
    EXPECT_EQ(Progress(store).timeCount(2), 12);
}

TEST(TotalTime, IsWrittenInMinutesAndSeconds) {
    // Minutes are not split into hours: 3725 seconds are 62 minutes and 5 seconds.
    const std::pair<int, const char*> times[]{{0, "00:00"}, {59, "00:59"}, {3725, "62:05"}, {6005, "100:05"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(minutesAndSeconds(seconds), text);
}

}  // namespace
}  // namespace pellix::shell
