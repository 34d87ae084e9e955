// The pendants, the lever and the vents under the roof. With all four pendants lit the lever opens the fan's
// vent, and there play ends: nothing opens the reagents that hold the push buttons, the pendants' hotspots
// are never armed, and the jig, which would start the fan, opens its panel instead of being selected.

#include "engine/actions.hpp"
#include "levels/level2/level2.hpp"

namespace pellix::levels::level2 {
namespace {

using namespace engine;

constexpr Flag firstLit{"ph6"}, secondLit{"ph7"}, thirdLit{"ph8"}, fourthLit{"ph9"};

Device pendant(std::string_view name, std::string_view chain, Flag lit) {
    return {.name = name,
            .worksIn = {"bg1"},
            .frames = {{1, button(chain, {set(lit), goTo(2)})}},
            .restore = {{lit, 2}}};
}

Device reagent(std::string_view name, std::string_view pushButton, Flag opened) {
    return {
        .name = name, .worksIn = {"s3"}, .frames = {{2, offersPiece(pushButton)}}, .restore = {{opened, 2}}};
}

}  // namespace

std::vector<Device> ventilation() {
    const Condition allLit{firstLit, secondLit, thirdLit, fourthLit};
    return {
        pendant("onbutt1", "on1", firstLit),
        pendant("onbutt2", "on2", secondLit),
        pendant("onbutt3", "on3", thirdLit),
        pendant("onbutt4", "on4", fourthLit),
        {.name = "lever",
         .worksIn = {"bg1"},
         .frames = {{1, button("dnarrow", when(allLit, {set(fanVentOpen), send("door1", 2)}))}}},

        // The fan's vent
        {.name = "door1",
         .worksIn = {"bg1"},
         .steps = {{3, 4}},
         .frames = {{2, takesItemAt(5)}, {5, {set(fanRunning), after(stepDelay, send("door2", 2))}}},
         .restore = {{fanVentOpen, 2}}},

        // The lamp's vent, which also falls open once the still is piped up
        {.name = "door2",
         .worksIn = {"bg1"},
         .steps = {{2, 2}},
         .rests = {{3, {set(roomLit), after(stepDelay, {hide("lite2"), show("lite1")})}}},
         .restore = {{roomLit, 4}, {secondPipeOn, 5}}},

        reagent("yellow", "button1", {"ph1"}),
        reagent("green", "button2", {"ph2"}),
        reagent("rose", "button3", {"ph3"}),
        reagent("tube", "button4", {"ph4"}),
        {.name = "ball1", .restore = {{Flag{"use1"}, 2}}},
        {.name = "ball2", .restore = {{Flag{"use2"}, 2}}},
        {.name = "ball3", .restore = {{Flag{"use3"}, 2}}},
        {.name = "ball4", .restore = {{Flag{"use4"}, 2}}},
    };
}

}  // namespace pellix::levels::level2
