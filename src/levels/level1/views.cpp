/*
 * Builds the table of places where the player can look on level one, and what is set up in each.
 * The walls bg1 and bg2 lead to each other by turning, and the close-ups hang below them, one or
 * two steps of .back away. Views know each other only by label, so a renamed label must also
 * change in the links and .back fields that use it.
 */
#include "levels/level1/level1.hpp"

namespace pellix::levels::level1 {

using namespace engine;

namespace {

// Sets the flag first, because restore then puts the container in the state that its flags call
// for; in the other order it would still find it shut. In zs1, for example, a tap on "clock" sets
// clockMoved and then restores "clock".
Action opensOnTap(std::string_view container, Flag opened) {
    return button(container, {set(opened), restore(container)});
}

}  // namespace

// Going back undoes one link at a time: the keypad in zs7 returns to zs6, and only from there to
// bg1.
std::vector<View> views() {
    return {
        // The wall with the mixing machine and the door
        {.label = "bg1",
         .setUp = {overviewLinks({"zs2", "zs6", "zs9", "zs13", "zs15", "zs17", "zs3", "zs6"}, "bg1_hit"),
                   link("finalDoor", "zs21")},
         .turnRight = "bg2"},
        {.label = "zs2", .back = "bg1", .setUp = {takesItemOn("notePad"), takesItemOn("pipe")}},
        {.label = "zs3", .back = "bg1", .setUp = takesItemOn("microscope")},
        {.label = "zs4", .back = "zs3"},
        {.label = "zs6",
         .back = "bg1",
         .setUp = {link("passWordHit1", "zs7"), link("testTubeHit", "zs8"), offers(match)}},
        {.label = "zs7", .back = "zs6", .setUp = keypad()},
        {.label = "zs8", .back = "zs6"},
        {.label = "zs9", .back = "bg1", .setUp = offers(fuelCan)},
        {.label = "zs13", .back = "bg1", .setUp = opensOnTap("cupboard1", benchCupboardOpen)},
        {.label = "zs15", .back = "bg1", .setUp = button("passWordHint", {set(albumSeen), showView("zs16")})},
        {.label = "zs16", .back = "zs15"},
        {.label = "zs17", .back = "bg1", .setUp = offersPiece("coin2")},
        {.label = "zs18", .back = "zs17", .setUp = fiveDialLock()},
        // The door is sent from here, not restored: it must stay shut in the portrait's close-up.
        {.label = "zs21",
         .back = "bg1",
         .setUp = when(medalReturned, send("finalDoor", 3), link("savant", "zs22"))},
        {.label = "zs22", .back = "zs21", .setUp = takesItemOn("savant1")},

        // The wall with the fume hood
        {.label = "bg2",
         .setUp = overviewLinks({"zs1", "zs10", "zs14", "zs11", "zs19", "zs20", "zs5"}, "bg2_hit"),
         .turnLeft = "bg1"},
        {.label = "zs1", .back = "bg2", .setUp = {opensOnTap("clock", clockMoved), offers(pencil)}},
        {.label = "zs5", .back = "bg2", .setUp = {opensOnTap("generator", generatorOpen), drainGenerator()}},
        {.label = "zs10",
         .back = "bg2",
         .setUp = {offers(lever), takesItemOn("lockCupboard"), opensOnTap("sideCupboard", sideCupboardOpen),
                   offersPiece("coin1")}},
        {.label = "zs11", .back = "bg2", .setUp = link("passwordHit2", "zs12")},
        {.label = "zs12", .back = "zs11", .setUp = sixDialLock()},
        {.label = "zs14", .back = "bg2", .setUp = {offers(lye), offers(hose)}},
        {.label = "zs19", .back = "bg2", .setUp = takesItemOn("photo")},
        {.label = "zs20", .back = "bg2", .setUp = takesItemOn("burnerStand")},
    };
}

}  // namespace pellix::levels::level1
