/*
 * Plays short scenes in the fixture's room and checks the item bar, counted items, devices,
 * delays, panels, blockers and the end of a level. A test describes its level as data, starts it,
 * then taps clips and advances the stage's clock by hand, so timings are exact and nothing waits
 * in real time. Several tests leave a view or close a panel halfway, since that is where stale
 * delays and lost items would show.
 */
#include "engine/room_fixture.hpp"

namespace pellix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RoomTest, TheNextArrowIsLiveExactlyWhileTheNextPageHoldsAnItem) {
    start();
    take(1, 5);
    // next_hit is the cover that lies over a dead arrow. Five items fill the first page, so the
    // next page is empty and the cover is shown.
    EXPECT_TRUE(clip("next_hit").visible());
    take(6, 10);
    tap("next_inv");
    EXPECT_EQ(clip("next_inv").alpha(), 0.5F);
    EXPECT_TRUE(clip("obj6").onStage() && !clip("obj5").onStage());

    take(11, 11);
    tap("next_inv");
    EXPECT_EQ(clip("next_inv").alpha(), 0.58F);
    take(12, 24);
    tap("next_inv");
    tap("next_inv");
    EXPECT_EQ(room->bar().page(), 3) << "the last page";

    // Emptied from the front, the page goes blank and stays; then the bar fills up behind it again.
    for (int n = 1; n <= 19; ++n) room->consume({n});
    EXPECT_FALSE(clip("obj24").onStage());
    // Items 20 to 24 are left and fit on the first page, so there both arrows are covered.
    for (int turns = 0; turns < 4; ++turns) tap("prev_inv");
    EXPECT_TRUE(clip("obj24").onStage() && clip("next_hit").visible() && clip("prev_hit").visible());
}

TEST_F(RoomTest, EachVariantHasItsOwnPagesAndFirstAlpha) {
    for (const auto& [variant, lastPage] : {std::pair{firstRoom, 2}, std::pair{lateRoom, 4}}) {
        level.variant = variant;
        start();
        EXPECT_EQ(clip(variant.bar.nextArrow).alpha(), 0.58F);
        take(1, itemCount);
        // Nine turns are more than there are pages, so the page must stop at the variant's last
        // one.
        for (int turns = 0; turns < 9; ++turns) tap(variant.bar.nextArrow);
        EXPECT_EQ(room->bar().page(), lastPage);
        // Takes the old room's scene off the stage before the loop starts the next one there.
        room->scene().remove();
    }
}

TEST_F(RoomTest, ACountedItemWaitsForItsSetAndIsSpentPieceByPiece) {
    draw({.name = "things",
          .layers = {child(square("pipe1")), child(square("pipe2", 1)), child(square("hitobj3", 2))}});
    draw(square("machine", 0, 5));
    level.countedItems = {
        {.item = {6}, .pieces = numberedPieces("pipe", "m", 1, 2), .allIn = {"all"}, .countText = "count"}};
    level.rules = {{.hotspot = 3,
                    .item = {6},
                    .gate = Flag{"all"},
                    .sends = {"machine"},
                    .blocks = true,
                    .hidesHotspot = true}};
    // The first use sends the machine from frame 1 to 2, and one step later it rests at 3. The
    // second use takes it on to 4, from which it steps to its rest at 5.
    level.devices = {{.name = "machine", .worksIn = {"s1"}, .steps = {{2, 2}, {4, 4}}, .rests = {{3}, {5}}}};
    start({offersPiece("pipe1"), offersPiece("pipe2"), takesItemAt(3)});
    const auto use = [&] {
        tap("obj6");
        tap("hitobj3");
    };

    tap("pipe1");
    // One piece of two does not set "all", so the rule's gate refuses the item and it does not
    // stay selected.
    use();
    EXPECT_FALSE(room->selection() || room->holds(Flag{"use3"}));
    tap("pipe2");
    use();
    use();
    EXPECT_EQ(clip("obj6.count").text(), "1") << "the blocker keeps the second piece from being lost";
    stage.advance(stepDelay);
    use();
    stage.advance(stepDelay);
    EXPECT_EQ(clip("machine").frame(), 5);
    EXPECT_THAT(room->bar().items(), IsEmpty());

    // Coming back sets the view up again, which must not bring back the taken pieces or the hidden
    // hotspot.
    tap("backbtn");
    room->showView("s1");
    EXPECT_FALSE(clip("pipe1").visible() || clip("hitobj3").visible());
}

TEST_F(RoomTest, APictureFollowsTheFlagsAtOnceAndNeverSteps) {
    // Frame 1 of the scene is "bg1" and frame 2 is "s1", so the door is drawn in both views but
    // works in "s1" alone. In "bg1" the flag puts it at frame 2, where it stays; in "s1" it steps
    // on to 3.
    scene.layers = {child(square("door", 2, 3), {{1, 1}}), child(square("door", 2, 3), {{2, 2}})};
    level.devices = {{.name = "door", .worksIn = {"s1"}, .steps = {{2, 2}}, .restore = {{Flag{"open"}, 2}}}};
    start();
    tap("backbtn");
    room->set({"open"});
    stage.advance(1s);
    EXPECT_EQ(clip("door").frame(), 2);
    room->showView("s1");
    stage.advance(stepDelay);
    EXPECT_EQ(clip("door").frame(), 3);
}

TEST_F(RoomTest, AViewLeftBetweenStepsLeavesItsDevicesWhereTheyWereGoing) {
    draw(square("hitobj1"));
    draw(square("machine", 0, 4));
    draw(square("light", 0, 2));
    level.rules = {{.hotspot = 1, .item = {1}, .sends = {"machine", 2}, .blocks = true}};
    // The machine is left at frame 3, on its way to its rest at 4. The light goes between 1 and 2
    // without a rest, so bringing devices to their end on leaving must not follow it for ever.
    level.devices = {
        {.name = "machine",
         .worksIn = {"s1"},
         .steps = {{2, 3}},
         .rests = {{4, {set({"ready"}), after(stepDelay, showView("bg1"))}}},
         .restore = {{Flag{"ready"}, 4}}},
        {.name = "light", .worksIn = {"s1"}, .steps = {{1, 1}}, .frames = {{2, after(1s, goTo(1))}}}};
    start(takesItemAt(1));
    take(1, 1);
    tap("obj1");
    tap("hitobj1");
    stage.advance(stepDelay);

    // As a scripted move would, for the blocker keeps the player from it.
    room->showView("s2");
    EXPECT_TRUE(room->holds(Flag{"ready"}));
    EXPECT_FALSE(clip("stop_mc").visible());
    // The move to "bg1" that the machine's rest asked for would be due by now, but the player is
    // in another view.
    stage.advance(1s);
    EXPECT_EQ(room->view(), "s2") << "where the player went";
    room->showView("s1");
    EXPECT_EQ(clip("machine").frame(), 4);
}

TEST_F(RoomTest, ADelayMovesThePlayerOnlyFromTheViewWhereItBegan) {
    start();
    // Hides the fixture's level. A cue made by hand lets the test run an action directly.
    const Cue level{*room, room->scene()};
    after(1s, showView("s2"))(level);
    stage.advance(1s);
    after(1s, showView("bg1"))(level);
    // The second delay began in "s2", and this takes the player back to "s1" before it ends.
    tap("backbtn");
    stage.advance(1s);
    EXPECT_EQ(room->view(), "s1");
}

TEST_F(RoomTest, APanelsItemThatIsUsedUpNeverReturns) {
    level.panels = {{.name = "panel1", .close = "close1", .item = {1}},
                    {.name = "panel2", .close = "close2", .item = {2}, .products = {{3}}, .spent = {"a3"}}};
    start();
    take(1, 2);
    tap("obj1");
    stage.advance(1s);
    // The item is used up while its panel is open, so closing the panel must not put it back in
    // the bar.
    room->consume({1});
    tap("close1");
    EXPECT_FALSE(clip("obj1").visible());

    // No time passes after the first panel is closed, so it is still sliding out while the second
    // opens.
    tap("obj2");
    tap("close1");
    EXPECT_TRUE(optionsCovered && clip("panel_stop").visible()) << "the other panel's button, sliding out";
    stage.advance(1s);
    // Item 3 is the second panel's product. Item 2 stays in the bar's list until the panel closes,
    // and is then spent.
    take(3, 3);
    EXPECT_THAT(room->bar().items(), ElementsAre(Item{2}, Item{3}));
    tap("close2");
    EXPECT_THAT(room->bar().items(), ElementsAre(Item{3}));
    EXPECT_FALSE(optionsCovered || clip("panel_stop").visible());
}

TEST_F(RoomTest, ASharedBlockerStaysWhileEitherOwnerNeedsIt) {
    // In this variant one clip, stopPanel, serves both the room's own blocking and an open panel.
    level.variant = firstRoom;
    level.panels = {{.name = "panel", .close = "close", .item = {1}}};
    start();
    take(1, 1);
    tap("obj1");
    stage.advance(1s);
    room->setBlocked(false);
    EXPECT_TRUE(clip("stopPanel").visible());
    room->setBlocked(true);
    tap("close");
    EXPECT_TRUE(clip("stopPanel").visible() && !room->openPanel());
    room->setBlocked(false);
    EXPECT_FALSE(clip("stopPanel").visible());
}

TEST_F(RoomTest, CompletionRunsOnceAndOnTime) {
    start();
    room->complete();
    stage.advance(399ms);
    // Neither a second call nor an unblocking may change the course: the score comes once, and the
    // level page 3200 ms after the first call (399 + 1801 + 999 + 1).
    room->complete();
    room->setBlocked(false);
    EXPECT_TRUE(clip("stop_mc").visible() && !clip("backbtn").visible());
    EXPECT_THAT(calls, ElementsAre("hideOptions"));
    stage.advance(1801ms);
    EXPECT_EQ(clip("levelCompleted").position(), (stage::Point{551.6F, 321.75F}));
    stage.advance(999ms);
    EXPECT_THAT(calls, ElementsAre("hideOptions", "stopClock", "scoreFunc9", "incFunc"));
    calls.clear();
    stage.advance(1ms);
    EXPECT_THAT(calls, ElementsAre("levelpage"));
}

}  // namespace
}  // namespace pellix::test
