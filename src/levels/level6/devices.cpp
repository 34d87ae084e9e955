#include "engine/actions.hpp"
#include "levels/level6/level6.hpp"

namespace pellix::levels::level6 {

using namespace engine;

std::vector<Device> roomDevices() {
    return {
        // The desk's drawer, the bench's two cupboards and the wall cabinet
        {.name = "tab1",
         .worksIn = {"zoom1"},
         .frames = {{1, button("rdf", goTo(2))}, {2, {set(drawerOpen), offers(corkscrew)}}},
         .restore = {{drawerOpen, 2}}},
        {.name = "table1",
         .worksIn = {"zoom10"},
         .frames = {{2, {offers(slide), offers(crustedCog)}}},
         .restore = {{ropeLockOpen, 2}, {{slideTaken, crustedCogTaken}, 3}}},
        {.name = "table2",
         .worksIn = {"zoom10"},
         .frames = {{6, offers(eyepiece)}},
         .restore = {{cogFitted, 6}}},
        {.name = "cabinet.teb",
         .worksIn = {"zoom14"},
         .frames = {{2, offers(key)}},
         .restore = {{planktonLockOpen, 2}}},

        // The acid eats the barnacles off the cog, which then draws the right cupboard's bolt.
        {.name = "acid",
         .worksIn = {"zoom4"},
         .steps = {{2, 3}},
         .rests = {{4, offers(cog)}},
         .restore = {{cogDipped, 4}}},
        {.name = "works.teb",
         .worksIn = {"zoom11"},
         .steps = {{2, 4}},
         .rests = {{5, after(stepDelay, showView("zoom10"))}}},

        // The microscope wants its eyepiece, then the slide, and focuses by itself.
        {.name = "mike",
         .worksIn = {"zoom12"},
         .steps = {{3, 12}},
         .rests = {{12}},
         .frames = {{2, takesItemAt(6)}, {13, link("mm", "zoom13")}},
         .restore = {{eyepieceFitted, 2}, {{eyepieceFitted, slideMounted}, 13}}},

        // The ice chest gives up the shrimps, and the feeder's lever tips them into the tank.
        {.name = "lock1",
         .worksIn = {"zoom16"},
         .steps = {{2, 5}},
         .rests = {{6, offers(shrimps)}},
         .restore = {{chestUnlocked, 6}}},
        {.name = "bott",
         .worksIn = {"zoom17"},
         .steps = {{3, 7}},
         .rests = {{7}},
         .frames = {{2, button("mum", {block(), goTo(3)})}, {8, {set(jellyfishFed), link("mum1", "zoom19")}}},
         .restore = {{feederLoaded, 2}, {jellyfishFed, 8}}},

        // The echo sounder and the hatch
        {.name = "sys", .worksIn = {"zoom20"}, .frames = {{2, set(echoesSeen)}}, .restore = {{sounderOn, 2}}},
        {.name = "door",
         .worksIn = {"zoom22"},
         .frames = {{2, completeLevel()}},
         .restore = {{hatchOpen, 2}}},
    };
}

}  // namespace pellix::levels::level6
