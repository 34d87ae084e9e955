#include "engine/actions.hpp"
#include "levels/level7/level7.hpp"

namespace pellix::levels::level7 {

using namespace engine;

std::vector<Panel> panels() {
    return {
        {.name = "panel5", .close = "close5", .item = spectroscope, .shownAt = {557.05F, 319.25F}},
        {.name = "panel6", .close = "close6", .item = watch, .shownAt = {551.2F, 332.6F}},
        {.name = "panel9",
         .close = "close9",
         .item = meteorite,
         .products = {prism},
         .spent = meteoriteSpent,
         .shownAt = {551.2F, 343.9F}},
        {.name = "panel10", .close = "close10", .item = starChart, .shownAt = {557.05F, 315.45F}},
    };
}

std::vector<Device> panelDevices() {
    return {
        // The spectroscope, given the prism, casts the code of the safe's outer doors.
        {.name = "obj5",
         .worksIn = {"panel5"},
         .steps = {{2, 7}},
         .rests = {{8, set(spectrumCast)}},
         .frames = {{1, takesItemAt(5)}}},
        // The hammer splits the meteorite.
        {.name = "obj9",
         .worksIn = {"panel9"},
         .steps = {{2, 5}},
         .rests = {{6, {set(meteoriteSplit), offers(prism)}}},
         .frames = {{1, takesItemAt(6)}}},
        // The watch's lid and the chart's ribbon want only a tap.
        {.name = "obj6",
         .worksIn = {"panel6"},
         .frames = {{1, button("klo", goTo(2))}, {2, set(watchOpened)}}},
        {.name = "obj10",
         .worksIn = {"panel10"},
         .frames = {{1, button("klo1", goTo(2))}, {2, set(chartUnrolled)}}},

        // Their pictures in the bar
        {.name = "stobj5", .restore = {{spectrumCast, 8}}},
        {.name = "stobj9", .restore = {{meteoriteSplit, 6}}},
        {.name = "stobj6", .restore = {{watchOpened, 2}}},
        {.name = "stobj10", .restore = {{chartUnrolled, 2}}},
    };
}

}  // namespace pellix::levels::level7
