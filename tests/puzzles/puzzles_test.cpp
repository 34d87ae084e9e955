/*
 * Plays dials, swapped tiles, a button sequence and a breath meter in a room drawn from plain
 * squares. The tests press pieces by name, move the stage's clock by exact amounts, then read the
 * recorded calls and the `solved` flag. Timing matters as much as the presses: the dials and the
 * meter ignore input that comes too soon after they open.
 */
#include "puzzles/puzzles.hpp"

#include "engine/room_fixture.hpp"

namespace pellix::test {
namespace {

using namespace puzzles;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Flag gate{"gate"}, solved{"solved"};

class PuzzleTest : public RoomTest {
protected:
    void drawPuzzle(std::string_view prefix, int pieces, int states) {
        stage::Symbol puzzle{.name = "puzzle"};
        for (int n = 1; n <= pieces; ++n)
            puzzle.layers.push_back(child(square(numbered(prefix, n), n, states)));
        draw(puzzle);
    }

    void press(std::string_view prefix, std::initializer_list<int> pieces) {
        for (const int n : pieces) tap(numbered(prefix, n));
    }
};

TEST_F(PuzzleTest, DialsWinOnAPressWithTheGateOpenAndReportLater) {
    drawPuzzle("z", 2, 3);
    start(dials({.name = "puzzle", .states = 3, .targets = {2, 1}, .gate = gate, .report = set(solved)}));
    stage.advance(299ms);
    // At 299 ms this press must not count. If it did, z2 would be a step ahead and the first pair
    // after the gate opens would already win.
    press("z", {2});
    stage.advance(1ms);
    press("z", {1});
    room->set(gate);
    // The dials already stand at the targets 2 and 1, but opening the gate wins nothing by itself.
    // These presses take z2 on to 2 and 3.
    press("z", {2, 2});
    EXPECT_THAT(calls, IsEmpty());
    // The first press turns z2 from 3 round to 1 and wins; the second is ignored, so the frame
    // stays 1.
    press("z", {2, 2});
    EXPECT_THAT(calls, ElementsAre("advert"));
    EXPECT_EQ(clip("z2").frame(), 1);
    stage.advance(299ms);
    EXPECT_FALSE(room->holds(solved));
    stage.advance(1ms);
    EXPECT_TRUE(room->holds(solved));
}

TEST_F(PuzzleTest, APuzzleLeftDuringItsReportDelayMakesNone) {
    drawPuzzle("s", 1, 2);
    start(dials({.name = "puzzle", .style = sDials, .states = 2, .targets = {2}, .report = set(solved)}));
    stage.advance(100ms);
    press("s", {1});
    tap("backbtn");
    stage.advance(1s);
    EXPECT_THAT(calls, ElementsAre("advert"));
    EXPECT_FALSE(room->holds(solved));
}

TEST_F(PuzzleTest, TilesSwapInPairsAndAFinishedPictureWinsOnceTheGateOpens) {
    drawPuzzle("s", 3, 3);
    start(
        swapTiles({.name = "puzzle", .tiles = 3, .gate = gate, .report = set(solved), .dealsAtOnce = true}));
    EXPECT_EQ(clip("s1").frame() * clip("s2").frame() * clip("s3").frame(), 6);
    // Deals 2, 3, 1. Pressing s2 twice changes nothing, then swapping s1 with s3 gives 1, 3, 2,
    // and s2 with s3 gives 1, 2, 3.
    for (const int n : {1, 2, 3}) clip(numbered("s", n)).gotoFrame(n % 3 + 1);
    press("s", {2, 2, 1, 3, 2, 3});
    EXPECT_THAT(calls, IsEmpty());
    room->set(gate);
    press("s", {1, 2});
    stage.advance(300ms);
    EXPECT_TRUE(room->holds(solved));
    EXPECT_EQ(clip("s1").frame(), 1);
}

TEST_F(PuzzleTest, AWrongPressEndsTheRunAndDoesNotBeginTheNext) {
    drawPuzzle("s", 4, 1);
    start(sequence({.name = "puzzle", .buttons = 4, .length = 3, .gate = gate, .report = set(solved)}));
    stage.advance(300ms);
    press("s", {1, 2, 3, 4});
    EXPECT_TRUE(clip("s4").glow());
    room->set(gate);
    // The 1 is spent on ending the earlier run. Had it begun a new one, 1, 2, 3 would have won
    // here.
    press("s", {1, 2, 3});
    EXPECT_FALSE(clip("s1").glow() || clip("s4").glow());
    EXPECT_THAT(calls, IsEmpty());
    press("s", {1, 2, 3, 4, 4, 1, 2, 3});
    EXPECT_THAT(calls, ElementsAre("advert", "advert"));
    stage.advance(300ms);
    EXPECT_TRUE(room->holds(solved));
}

TEST_F(PuzzleTest, NineteenLoudBatchesFillTheMeterAndTheMicrophoneClosesWithThePuzzle) {
    draw({.name = "puzzle", .layers = {child(square("loader_mc", 0, 20))}});
    start(breath({.name = "puzzle", .report = set(solved)}));
    stage.advance(10ms);
    microphone.deliver(100);
    tap("backbtn");
    EXPECT_FALSE(microphone.isOpen());

    room->showView("s1");
    // Too early to count: with the eighteen loud batches below it would make nineteen and solve
    // the puzzle before its time.
    microphone.deliver(100);
    stage.advance(10ms);
    // A level of 20 is loud enough and 19 is not, so each round adds one step.
    for (int batch = 0; batch < 18; ++batch) {
        microphone.deliver(20);
        microphone.deliver(19);
    }
    EXPECT_FALSE(room->holds(solved));
    microphone.deliver(20);
    EXPECT_TRUE(room->holds(solved));
    EXPECT_FALSE(microphone.isOpen());
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace pellix::test
