#pragma once

#include <vector>

#include "engine/level.hpp"

/// The high-voltage laboratory. Its door wants a crank, a cog and a flask of acid:
///
/// - The jig makes a fuse, the mended switchboard fires a crystal, and the crystal, dissolved, tells the
///   cupboard's code. The cupboard holds one valve and two batteries stand beside it.
/// - The strongbox holds the other valve. The blueprint tells the safe's code, and the safe holds the cog.
/// - The receiver, mended and tuned to the masts in the window, punches the card that frees the still.
/// - The still turns a lemon into the acid.
namespace pellix::levels::level2 {

using engine::Flag;
using engine::Item;

// Items that open a panel
constexpr Item still{2}, jig{5}, blueprint{12}, receiver{18};
// Items of several pieces
constexpr Item pushButtons{1}, pipes{6}, valves{8};
// Items that lie about, or are locked away
constexpr Item reel{3}, battery{4}, cartridge{7}, crucible{10}, aerial{13}, lemon{14}, cog{15}, key{17},
    crank{20}, otherBattery{21};
// Items that are made
constexpr Item fuse{9}, crystal{11}, acid{16}, punchedCard{19};

constexpr Flag bothPipes{"gmvar"}, bothValves{"gvar"};

// The room
constexpr Flag fuseFitted{"use8"}, crucibleFired{"use9"}, crystalDissolved{"use10"};
constexpr Flag cupboardOpen{"opencolor"}, safeOpen{"openhole"}, strongboxOpen{"use15"}, cabinetOpen{"use17"};
constexpr Flag mastsSeen{"ph23"};
constexpr Flag grilleRaised{"use19"}, boltsDrawn{"use20"}, doorOpen{"use21"};

// The panels
constexpr Flag cartridgeClamped{"use6"}, fuseMade{"use7"}, jigSpent{"a9"};
constexpr Flag blueprintRead{"ph15"}, blueprintSpent{"fr1"};
constexpr Flag firstValveIn{"ph20"}, secondValveIn{"ph21"}, aerialUp{"use18"}, receiverPowered{"use14"},
    receiverTuned{"ph24"}, receiverSpent{"a19"};
constexpr Flag firstPipeOn{"ph16"}, secondPipeOn{"ph17"}, stillPowered{"use12"}, lemonPressed{"use13"},
    juiceBlownOver{"ph25"}, stillSpent{"a16"};

// The ventilation, which the way out does not need
constexpr Flag allPushButtons{"ggvar"}, fanVentOpen{"ph5"}, fanRunning{"ph11"}, roomLit{"ph12"};

engine::Level level();

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::CountedItem> countedItems();
std::vector<engine::Panel> panels();
std::vector<engine::Device> panelDevices();
std::vector<engine::Device> ventilation();

}  // namespace pellix::levels::level2
