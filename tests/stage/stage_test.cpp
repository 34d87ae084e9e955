/*
 * Tests the stage on its own with small made-up symbols: frames and their children, delays,
 * tweens, playing clips, taps and clipping windows. Callbacks and reported faults write into one
 * log, so a test can check what ran and in which order. Time passes only when a test advances it,
 * which makes every moment exact.
 */
#include "stage/stage.hpp"

#include <gmock/gmock.h>

#include "stage/display_list.hpp"
#include "support/symbols.hpp"

namespace pellix::test {
namespace {

using namespace std::chrono_literals;
using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

class StageTest : public testing::Test {
protected:
    Clip& add(Symbol symbol) { return stage.root().add(share(std::move(symbol))); }

    Clip::Callback note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    Clip& addButton(const std::string& name, Rect place) {
        Clip& clip = add(box(name, place));
        clip.on(Tap::press, note(name));
        return clip;
    }

    // Gives the first handler that ran for a press, or an empty text if none did. The press is not
    // followed by a release.
    std::string pressedAt(Point at) {
        log.clear();
        stage.press(at);
        return log.empty() ? "" : log.front();
    }

    std::vector<std::string> log;
    // Faults go into the same log, which is declared first so that it exists for as long as the
    // stage does.
    Stage stage{share({}), [this](const std::string& fault) { log.push_back("fault: " + fault); }};
};

TEST_F(StageTest, ChildrenLiveOnTheirFramesAndGoingNowhereRunsNoScript) {
    Clip& clip = add({.name = "clip",
                      .frameCount = 4,
                      .labels = {{"end", 4}},
                      .layers = {child(box("lid", {0, 0, 9, 9}, 2), {{1, 2}})}});
    clip.onFrame([&](int frame) { log.push_back(std::to_string(frame)); });
    clip["lid"].gotoFrame(2);
    // This delay must never run, because its clip is gone before any time passes.
    clip["lid"].after(1ms, note("lid's delay"));

    clip.gotoFrame(2);
    // Already on frame 2, so the frame script does not run again.
    clip.gotoFrame(2);
    EXPECT_EQ(clip["lid"].frame(), 2);
    // A frame past the end becomes the last one, 4. The label on the next line names that same
    // frame and so adds no entry.
    clip.gotoFrame(99);
    clip.gotoLabel("end");
    EXPECT_EQ(clip.find("lid"), nullptr);
    clip.gotoFrame(1);
    // The lid lives on frames 1 and 2. Coming back creates a new one on its first frame, without
    // the old one's state.
    EXPECT_EQ(clip["lid"].frame(), 1);
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre("2", "4", "1"));
}

TEST_F(StageTest, AMissingNameIsReportedAndHarmless) {
    // A missing child yields a clip that accepts all the calls below; the first lookup is the one
    // fault logged.
    Clip& missing = add({.name = "room"})["ghost"];
    missing.after(1ms, note("ran"));
    missing["deeper"].gotoLabel("nowhere");
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre("fault: no 'ghost' in 'room' on frame 1"));
}

TEST_F(StageTest, DelaysRunAtTheirOwnMomentsAndEndWithTheirOwner) {
    Clip& level = add({.name = "level", .layers = {child({.name = "device"})}});
    level.every(100ms, note("tick"));
    // Ticks fall at 100 and 200. The device's delay runs at 120 and sets another for 120 + 90 =
    // 210, when the level goes, ahead of the tick at 300.
    level["device"].after(120ms, [&] {
        level.after(90ms, [&] {
            level.remove();
            // A delay set on a removed clip is dropped.
            level.after(0ms, note("posthumous"));
            log.emplace_back("left");
        });
    });
    // Due one millisecond after the level's removal, which ends the delays of its children too.
    level["device"].after(211ms, note("too late"));
    stage.advance(10s);
    EXPECT_THAT(log, ElementsAre("tick", "tick", "left"));
    EXPECT_FALSE(stage.timeToNextChange());
}

TEST_F(StageTest, ATweenEndsOnItsTargetUnlessReplaced) {
    Clip& clip = add({.name = "strip"});
    clip.slideTo({500, 0}, 1s, note("first"));
    stage.advance(400ms);
    const Point midway = clip.position();
    EXPECT_TRUE(midway.x > 0 && midway.x < 500);
    // The new slide starts from where the clip is now and discards the first one with its
    // callback.
    clip.slideTo({-1000, -24.9F}, 1s, note("second"));
    EXPECT_EQ(clip.position(), midway);
    stage.advance(999ms);
    EXPECT_THAT(log, IsEmpty());
    stage.advance(1ms);
    // The end position is exact, with no rounding left over from the steps.
    EXPECT_EQ(clip.position(), (Point{-1000, -24.9F}));
    EXPECT_THAT(log, ElementsAre("second"));
    EXPECT_FALSE(stage.timeToNextChange());
}

TEST_F(StageTest, AClipPlaysAt24FramesASecondAndWakesNobodyWhileUnseen) {
    Symbol wheel = box("wheel", {0, 0, 9, 9}, 20);
    wheel.plays = true;
    Clip& clip = add(wheel);
    stage.advance(1s);
    // 24 steps from frame 1 would reach 25; with 20 frames the clip wraps round to 5.
    EXPECT_EQ(clip.frame(), 5);
    EXPECT_EQ(stage.timeToNextChange(), playedFrame);
    // Out of sight, the clip no longer asks to be woken for its frames.
    clip.setPosition({-500, 0});
    EXPECT_FALSE(stage.timeToNextChange());
}

TEST_F(StageTest, TapsBubbleOutwardsAndAClickNeedsBothEndsOnTheObject) {
    Clip& door =
        add({.name = "door", .layers = {picture({0, 0, 400, 400}), child(box("knob", {0, 0, 99, 99}))}});
    door.on(Tap::click, note("door"));
    door["knob"].on(Tap::click, note("stale"));
    // A second handler for the same kind of tap replaces the first, so "stale" is never logged.
    door["knob"].on(Tap::click, note("knob"));
    stage.press({50, 50});
    // The press hit the knob and the release only the door around it, so neither gets a click.
    stage.release({300, 300});
    EXPECT_THAT(log, IsEmpty());
    stage.press({50, 50});
    stage.release({60, 60});
    EXPECT_THAT(log, ElementsAre("knob", "door"));

    log.clear();
    // The door disappears during the press, so the release finds nobody left to click.
    door["knob"].on(Tap::press, [&] { door.remove(); });
    stage.press({50, 50});
    stage.release({50, 50});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(StageTest, AFingerSizedMarginYieldsToNeighboursButNotToWhatItSitsOn) {
    addButton("shelf", {0, 0, 300, 300});
    addButton("neighbour", {300, 0, 200, 200});
    addButton("pin", {280, 100, 10, 10});
    // This clip covers the whole stage but has no handler, so taps pass through it.
    add(box("glare", stageRect));
    // The pin spans 280 to 290. At 250 it still wins over the shelf it sits on, 30 away, but at
    // 305 the neighbour is hit directly and goes first. At 230 the distance of 50 is too great.
    EXPECT_EQ(pressedAt({250, 105}), "pin");
    EXPECT_EQ(pressedAt({305, 105}), "neighbour");
    EXPECT_EQ(pressedAt({230, 105}), "shelf");
    EXPECT_TRUE(stage.showsHandAt({230, 105}));

    Symbol cover = box("cover", stageRect);
    // A cover stops taps even without a handler of its own, until it is hidden.
    cover.cover = true;
    Clip& blocker = add(cover);
    EXPECT_EQ(pressedAt({285, 105}), "");
    EXPECT_FALSE(stage.showsHandAt({230, 105}));
    blocker.hide();
    EXPECT_EQ(pressedAt({285, 105}), "pin");
}

TEST_F(StageTest, AWindowLimitsWhatIsDrawnAndTapped) {
    Clip& window =
        add({.position = {100, 0},
             .layers = {child(box("seen", {0, 0, 300, 100})), child(box("unseen", {300, 0, 99, 99}))},
             .window = Rect{0, 0, 200, 100}});
    window["seen"].on(Tap::press, note("seen"));
    window["seen"].setGlow(Glow{7, 7, 7});
    // The window shows 100 to 300 on the stage. The picture "seen" reaches to 400, but a tap at
    // 310 falls outside the window.
    EXPECT_EQ(pressedAt({290, 50}), "seen");
    EXPECT_EQ(pressedAt({310, 50}), "");
    EXPECT_FALSE(window["unseen"].onStage());

    const DisplayList strokes = displayListOf(stage.root());
    // The glow is drawn as a stroke of its own before the picture, and the clip outside the window
    // adds none.
    ASSERT_EQ(strokes.size(), 2U);
    EXPECT_TRUE(std::get<ImageStroke>(strokes[0].what).halo);
    // The aperture is given in stage coordinates, so the window's own 0 has become 100.
    EXPECT_EQ(strokes[1].aperture, (Rect{100, 0, 200, 100}));
}

}  // namespace
}  // namespace pellix::test
