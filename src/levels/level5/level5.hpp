#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/level.hpp"

/// The alchemist's cellar. Pearls in four phials open the chest, which holds a mill and a blank sheet. The
/// mill's two measures open the pipette's case, and the inked sheet is the reliquary's picture. Its key frees
/// a hammer, the hammer bellows, and the bellows cast the wheel of the tap whose acid cleans the door's bolt.
namespace pellix::levels::level5 {

using engine::Flag;
using engine::Item;

inline constexpr Item brazier{1}, mill{2}, sheet{3}, redInk{4}, greenInk{5}, goldInk{6}, blueInk{7}, crank{8},
    key{9}, hammer{10}, bellows{11}, wheel{12}, acid{13}, cruet{14}, pomegranate{15}, otherPomegranate{16},
    jug{17}, goblet{18}, phialRack{19}, pipette{23};

// The cupboards and the four puzzles
inline constexpr Flag inkCupboardOpen{"ph8"}, crankCupboardOpen{"ph9"}, chestOpen{"openenumber"},
    caseOpen{"openlevel"}, reliquaryOpen{"openswap"}, mosaicWhole{"openmike"};
inline constexpr Flag measuresDropped{"fr3"}, sheetDropped{"fr4"}, rackDropped{"fr5"};

// The mill
inline constexpr Flag crankFitted{"use6"}, firstFruitIn{"use7"}, crankTurned{"ph10"}, jugTaken{"n17"},
    millMovedOn{"fr2"}, secondFruitIn{"use8"}, gobletTaken{"n18"}, millSpent{"a17"};

// The sheet
inline constexpr Flag pipetteLaid{"use13"}, redSet{"use14"}, redDrawnUp{"ph16"}, redInked{"ph17"},
    greenSet{"use15"}, greenDrawnUp{"ph18"}, greenInked{"ph19"}, goldSet{"use16"}, goldInked{"ph20"},
    blueSet{"use17"}, sheetFinished{"ph21"};

// From the key to the door
inline constexpr Flag frameUnlocked{"use1"}, plasterBroken{"use2"}, bellowsFitted{"use3"},
    brazierSpent{"a12"}, wheelFitted{"use5"}, freeToLeaveTap{"fr1"}, swabPushed{"ph1"}, boltClean{"ph2"};
inline constexpr std::array<Flag, 5> wheelTurned{{{"ph3"}, {"ph4"}, {"ph5"}, {"ph6"}, {"ph7"}}};

/// One of the four phials: a piece of the rack, which is uncorked and then dosed from the cruet.
struct Phial {
    std::string_view pickUp;
    std::string_view inRack;
    std::string_view cork;
    int hotspot = 0;
    Flag taken;
    Flag uncorked;
    Flag dosed;
};

inline constexpr std::array<Phial, 4> phials{{
    {"pinktu19", "fourbottles.z1", "pibott1", 9, {"k19"}, {"ph11"}, {"use9"}},
    {"pinktu20", "fourbottles.z2", "pibott2", 10, {"k20"}, {"ph12"}, {"use10"}},
    {"pinktu21", "fourbottles.z3", "pibott3", 11, {"k21"}, {"ph13"}, {"use11"}},
    {"pinktu22", "fourbottles.z4", "pibott4", 12, {"k22"}, {"ph14"}, {"use12"}},
}};

/// The cruet's picture in the bar, which is away while it pours.
inline constexpr std::string_view cruetPicture = "obj14";

engine::Condition allPhialsDosed();

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::Panel> panels();
std::vector<engine::Device> panelDevices();

engine::Level level();

}  // namespace pellix::levels::level5
