/*
 * Checks when a level's seconds count and when they stand still. The tests drive the options
 * panel, the level buttons and the shell's own calls, and measure the count over ten seconds of
 * stage time.
 */
#include "shell/shell_fixture.hpp"

namespace pellix::shell {
namespace {

class Clock : public ShellTest {
protected:
    Clock() { launchToMenu(); }

    int ticksInTenSeconds(int level) {
        const int before = shell().timeCount(level);
        wait(10s);
        return shell().timeCount(level) - before;
    }
};

TEST_F(Clock, PausesOnlyForTheOptionsPanel) {
    enterLevel(7);
    tap("options");
    EXPECT_EQ(ticksInTenSeconds(7), 0);
    EXPECT_FALSE(reaches("options"));
    // The second tap on the same button comes while the panel is still sliding out.
    tapAndWait("closeOp", 20ms);
    tap("closeOp");
    // Neither the back key nor deactivation pauses the count.
    shell().handleBackKey();
    shell().onDeactivate();
    EXPECT_EQ(ticksInTenSeconds(7), 10);
}

TEST_F(Clock, StopsWhenThePanelIsLeftAsItSlidesOut) {
    for (const char* button : {"menuBtn", "levelSelectBtn"}) {
        enterLevel(7);
        EXPECT_EQ(ticksInTenSeconds(7), 10);
        tapAndWait("options");
        tapAndWait("closeOp", 20ms);
        tap(button);
        EXPECT_EQ(ticksInTenSeconds(7), 0) << button;
    }
    // Coming back to a level continues its count: two rounds of ten seconds make 20.
    EXPECT_EQ(shell().timeCount(7), 20);
}

TEST_F(Clock, IsNotResumedForAFinishedLevel) {
    enterLevel(7);
    tapAndWait("options");
    // The level is finished under the open panel, so closing the panel has nothing to resume.
    shell().scoreFunc(7);
    tap("closeOp");
    EXPECT_EQ(ticksInTenSeconds(7), 0);
}

TEST_F(Clock, WaitsBothForALateLevelAndForThePanelToClose) {
    enterLevel(8);
    EXPECT_TRUE(root()["loader_mc"].onStage());
    tapAndWait("options");
    tap("closeOp");
    EXPECT_EQ(ticksInTenSeconds(8), 0);
    tapAndWait("options");
    // The start arrives while the panel is open and must be remembered until it closes.
    shell().startClock();
    EXPECT_EQ(ticksInTenSeconds(8), 0);
    tap("closeOp");
    EXPECT_EQ(ticksInTenSeconds(8), 10);
}

}  // namespace
}  // namespace pellix::shell
