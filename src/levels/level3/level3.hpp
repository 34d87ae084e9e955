#pragma once

#include "engine/level.hpp"

/// The dye chemist's loft. The door opens to its owner's fingerprint, which lies unseen on a hand mirror. The
/// brush that brings it out is released by the print picker, once that holds a red, a yellow and a pink dye.
namespace pellix::levels::level3 {

using engine::Flag;
using engine::Item;

// Yellow: woad and lime juice are shaken into two mordants, which go into the bowl with the pigment.
constexpr Item pearFlask{1}, cup{2}, woadFlask{14}, limeJuice{15}, greenMordant{16}, violetMordant{17};
constexpr Item bowl{13}, pigment{5}, spoon{21}, yellowDye{26};
constexpr Flag flaskUnderTap{"use7"}, tapOpened{"ph10"}, tapClosed{"ph11"};
constexpr Flag cupUnderPress{"use8"}, pressedOnce{"ph12"}, pressedTwice{"ph13"};
constexpr Flag juiceAdded{"use1"}, flaskShaken{"ph6"};
constexpr Flag pigmentAdded{"use9"}, greenAdded{"use10"}, violetAdded{"use11"}, stirred{"use12"},
    diluted{"use13"};

// Red: a torch and the fan from the safe light the furnace, which melts the cinnabar.
constexpr Item sheet{4}, roundScrap{6}, wedgeScrap{20}, stripScrap{23}, fan{3};
constexpr Item stick{11}, rag{12}, torch{18}, oilCan{10}, matchbox{7}, litMatch{24}, litTorch{27};
constexpr Item cinnabar{31}, tongs{28}, redDye{29};
constexpr Flag roundScrapFitted{"use4"}, wedgeScrapFitted{"use5"}, stripScrapFitted{"use6"};
constexpr Flag safeOpen{"openequation"}, fanRunning{"ph15"};
constexpr Flag stickWrapped{"use2"}, oilCanReady{"use14"}, torchOiled{"ph14"}, torchLit{"use15"};
constexpr Flag matchboxOpen{"ph7"}, matchDrawn{"ph8"}, matchStruck{"ph9"};
constexpr Flag furnaceKindled{"use16"}, furnaceAblaze{"phfire"}, cinnabarMelted{"use17"},
    crucibleTipped{"use18"};

// Pink: the still needs its coil and water. The two jugs are alike, and either serves here or in the bowl.
constexpr Item coil{32}, cupboardJug{25}, crateJug{33}, pinkDye{30};
constexpr Flag coilFitted{"use24"}, stillFilled{"use25"};

// The fingerprint
constexpr Item mirror{8}, brush{19}, tape{9}, liftedPrint{22};
constexpr Flag redPoured{"use21"}, yellowPoured{"use22"}, pinkPoured{"use23"};
constexpr Flag cabinetOpen{"openswap"}, mirrorDusted{"use19"}, printLifted{"use20"}, printAccepted{"use3"};

// Cupboards that open at a tap
constexpr Flag glassCupboardOpen{"ph1"}, powderCupboardOpen{"ph2"}, matchCupboardOpen{"ph3"},
    supplyCupboardOpen{"ph4"};

inline engine::Condition allPoured() {
    return {redPoured, yellowPoured, pinkPoured};
}

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::Panel> panels();
/// What the panels hold, and their items' pictures in the bar.
std::vector<engine::Device> panelDevices();

engine::Level level();

}  // namespace pellix::levels::level3
