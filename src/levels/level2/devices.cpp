// The mechanisms and containers on the way out, in the order in which they yield.

#include "engine/actions.hpp"
#include "levels/level2/level2.hpp"

namespace pellix::levels::level2 {

using namespace engine;

std::vector<Device> roomDevices() {
    return {
        // The fuse brings the switchboard to life; its arc then fires the crucible.
        {.name = "switchboard",
         .worksIn = {"s19"},
         .steps = {{2, 4}, {6, 7}},
         .rests = {{5, takesItemAt(9)}, {8, offers(crystal)}},
         .restore = {{fuseFitted, 5}, {crucibleFired, 8}}},

        // The dissolver, whose last frame is the clue to the cupboard
        {.name = "liquedfix",
         .worksIn = {"s10"},
         .steps = {{3, 3}},
         .rests = {{4, {}}},
         .restore = {{crystalDissolved, 4}}},

        // The cupboard
        {.name = "bottcup",
         .worksIn = {"s11"},
         .frames = {{2, offersPiece("tubelt8")}},
         .restore = {{cupboardOpen, 2}}},

        // The safe
        {.name = "powdercup", .worksIn = {"s9"}, .frames = {{2, offers(cog)}}, .restore = {{safeOpen, 2}}},

        // The strongbox
        {.name = "lockbox",
         .worksIn = {"s12"},
         .steps = {{2, 4}},
         .rests = {{5, offersPiece("tubelt9")}},
         .restore = {{strongboxOpen, 5}}},

        // The card cabinet
        {.name = "machinecup",
         .worksIn = {"s16"},
         .steps = {{2, 3}},
         .rests = {{4, offers(still)}},
         .restore = {{cabinetOpen, 4}}},

        // The crank raises the grille, the cog draws the bolts, and the acid starts the motor.
        {.name = "evadedoor",
         .worksIn = {"s18"},
         .steps = {{2, 7}, {9, 14}, {16, 19}},
         .rests = {{8, takesItemAt(20)}, {15, takesItemAt(21)}},
         .frames = {{20, completeLevel()}},
         .restore = {{grilleRaised, 8}, {boltsDrawn, 15}, {doorOpen, 20}}},
    };
}

}  // namespace pellix::levels::level2
