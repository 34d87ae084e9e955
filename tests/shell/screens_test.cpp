/*
 * Walks through the game's screens as a player would, with taps and stage time, and checks what
 * can be reached, shown, heard and opened. Most tests start from the menu, while those about
 * loading start earlier. Time is advanced by exact amounts, often one millisecond short of a
 * change and then onto it, so these tests also fix the lengths of slides and waits.
 */
#include "shell/shell_fixture.hpp"

namespace pellix::shell {
namespace {

using Screens = ShellTest;

TEST_F(Screens, LoadingLastsAHundredFramesAndASecond) {
    launch();
    wait(100 * stage::displayedFrame + 999ms);
    EXPECT_EQ(root().frame(), 1);
    wait(1ms);
    EXPECT_EQ(root().frame(), 2);
    // One more frame at playing speed leads from frame 2 to the menu.
    wait(stage::playedFrame);
    EXPECT_EQ(screen(), "playPage");
}

TEST_F(Screens, LoadingWaitsForThePackage) {
    loaded = 0.7;
    launch();
    wait(60s);
    loaded = 0.996;
    // At 0.7 loading had come to 70 of its 100 frames, and 0.996 counts as complete, so 30 frames
    // and the closing second remain.
    wait(30 * stage::displayedFrame + 999ms);
    EXPECT_EQ(root().frame(), 1);
    wait(1ms);
    EXPECT_EQ(root().frame(), 2);
}

TEST_F(Screens, TheStripShowsEachPagesOpenSlotsAndArrows) {
    launchToMenu();
    tap("play_btn");
    const auto expectPage = [&](int page) {
        SCOPED_TRACE("page " + std::to_string(page));
        for (int slot = 1; slot <= 14; ++slot) {
            const std::string name = "levl" + std::to_string(slot);
            // Two slots share a page: 1 and 2 are on page 1, 7 and 8 on page 4. Slots above 8 are
            // visible there but cannot be tapped yet.
            EXPECT_EQ(root()[name].onStage(), (slot + 1) / 2 == page) << name;
            EXPECT_EQ(reaches(name).has_value(), (slot + 1) / 2 == page && slot <= 8) << name;
        }
        // The arrow names run against the page numbers: nextlevel leads to a lower page.
        EXPECT_EQ(reaches("nextlevel").has_value(), page > 1);
        EXPECT_EQ(reaches("prevlevel").has_value(), page < 7);
    };
    // The strip opens on page 4, which holds the highest open slot, 8.
    for (int page = 4; page > 1; --page) {
        expectPage(page);
        tapAndWait("nextlevel", 1s);
    }
    for (int page = 1; page < 7; ++page) {
        expectPage(page);
        // A slide lasts one second, so at 999 milliseconds the opposite arrow is ignored, and the
        // last millisecond completes the page.
        tapAndWait("prevlevel", 999ms);
        tapAndWait("nextlevel", 1ms);  // Too early: the strip is still sliding.
    }
    expectPage(7);

    enterLevel(2);
    ASSERT_NE(shell().bgClip(), nullptr);
    EXPECT_EQ(shell().bgClip()->path(), "cont_mc.level2");
    shell().showScreen("levelpage");
    EXPECT_EQ(shell().bgClip(), nullptr);
    // The strip comes back on the page of the level just played, not on page 7.
    expectPage(1);
}

TEST_F(Screens, ResultsOutliveTheRunAndAddUpOnTheFinalPage) {
    launchToMenu();
    enterLevel(3);
    // 50 seconds are worth 100000 and the 20 seconds of level 7 are worth 250000, which gives the
    // total of 350000.
    wait(50s);
    shell().scoreFunc(3);
    shell().showLevelScore();
    EXPECT_EQ(root()["levelscore_txt"].text(), "100000");
    tap("nextbtnn");
    enterLevel(7);
    wait(20s);
    shell().scoreFunc(7);

    launchToMenu();
    enterLevel(3);
    // These 5 seconds of a replay show in the total time, 55 + 20 = 75, but not in the score.
    // After Again_btn they are gone, and level 3 is back at 50.
    wait(5s);
    shell().showScreen("evadepage");
    EXPECT_EQ(root()["totalscore_mc"].text(), "350000");
    EXPECT_EQ(root()["totaltime_mc"].text(), "01:15");
    tap("later_btn");
    tap("Again_btn");
    EXPECT_EQ(screen(), "playPage");
    EXPECT_EQ(shell().timeCount(3), 50);
}

TEST_F(Screens, NothingStirsAtRest) {
    launchToMenu();
    for (const char* label : {"playPage", "levelpage", "evadepage"}) {
        shell().showScreen(label);
        // No value means that nothing is due, so the screen needs no redraw; in a level the next
        // change is the clock's tick.
        EXPECT_EQ(game->stage().timeToNextChange(), std::nullopt) << label;
    }
    tap("later_btn");
    tap("Again_btn");
    enterLevel(7);
    EXPECT_EQ(game->stage().timeToNextChange(), 1s);
}

TEST_F(Screens, TheQuitDialogStaysUpWhenCalledBackDuringItsFade) {
    launch();
    shell().handleBackKey();
    tapAndWait("no_btn", 700ms);
    EXPECT_FALSE(reaches("yes_btn"));

    shell().handleBackKey();
    tapAndWait("no_btn", 400ms);
    shell().handleBackKey();
    // Long enough for the interrupted fade to have ended, and for loading to finish beneath the
    // dialog.
    wait(3s);
    EXPECT_EQ(root()["gamesClose_mc"].alpha(), 1);
    EXPECT_TRUE(reaches("Rate_mc") && musicPlays && !exited);
    tap("yes_btn");
    EXPECT_TRUE(exited && !musicPlays);
}

TEST_F(Screens, ButtonsOpenTheirLinks) {
    settings = {.storePage = "https://store", .socialPage = "https://social"};
    // Level 6 has an address that is not a web address and level 8 has none, so of the three taps
    // only that of level 7 opens a page.
    settings.walkthroughs = {{6, "file:///six"}, {7, "https://seven"}};
    launchToMenu();
    tap("social_btn");
    for (const int level : {7, 6, 8}) {
        enterLevel(level);
        tapAndWait("options");
        tap("walk_mc");
        tap("levelSelectBtn");
    }
    tap("more_btn");
    EXPECT_THAT(opened, testing::ElementsAre("https://social", "https://seven", "https://store"));
}

TEST_F(Screens, BothTogglesShareTheMutedState) {
    launchToMenu();
    enterLevel(7);
    tapAndWait("options");
    tap("sound");
    tap("menuBtn");
    // Returning to the game must not undo the muting.
    shell().onActivate();
    EXPECT_FALSE(musicPlays);
    EXPECT_EQ(root()["sound1"].frame(), 2);
    tap("sound1");
    enterLevel(7);
    EXPECT_TRUE(musicPlays);
    EXPECT_EQ(root()["sound"].frame(), 1);
}

TEST_F(Screens, TheMusicFollowsTheLifecycleFromTheMenuToTheFinalPage) {
    launch();
    // Activation during loading does not start the music; it begins with the menu.
    shell().onActivate();
    EXPECT_FALSE(musicPlays);
    wait(3s);
    shell().onDeactivate();
    EXPECT_FALSE(musicPlays);
    shell().onActivate();
    // A second activation in a row must not start the music twice, which the fixture's playMusic
    // would report.
    shell().onActivate();
    shell().showScreen("evadepage");
    // On the final page deactivation leaves the music on; back at the menu it stops it again.
    shell().onDeactivate();
    EXPECT_TRUE(musicPlays);
    tap("later_btn");
    tap("Again_btn");
    EXPECT_TRUE(musicPlays);
    shell().onDeactivate();
    EXPECT_FALSE(musicPlays);
}

}  // namespace
}  // namespace pellix::shell
