#pragma once

#include "engine/level.hpp"

/// The botanist's palm house. The garden door opens to the three measures of a perfume still, whose stand is
/// locked away behind the code that a centrifuge makes of six tubes of nectar.
namespace pellix::levels::level4 {

using engine::Flag;
using engine::Item;

// The microscope: its eyepiece is sealed in a bottle garden, and its slide opens the daisy cupboard.
constexpr Item hammer{6}, bottleGarden{7}, eyepiece{8};
constexpr Flag bottleBroken{"use1"}, eyepieceFitted{"use2"};
constexpr Flag pollenSeen{"ph4"}, pollenLockOpen{"opencolors"};

// The centrifuge: six tubes are filled, corked, loaded and spun.
constexpr Item tubes{3}, nectar{2}, corks{4}, corkedTubes{17}, centrifuge{18}, windingKey{15};
constexpr Flag allTubes{"ggvar"}, allCorks{"gvar"}, allCorkedTubes{"gcvar"};
constexpr Flag tubesFilled{"use10"}, centrifugeTaken{"n18"}, centrifugeWound{"use13"};
constexpr Flag pearlsSet{"ph27"}, pearlLockOpen{"opentube"};

// The blossom: four feeders bring the seedling into flower.
constexpr Item seedling{14}, feeders{9}, blossom{16};
constexpr Flag allFeeders{"gwvar"}, seedlingTaken{"n14"};

// The still, and its parts in the order in which they go on
constexpr Item still{5}, boiler{13}, thermometer{10}, stillHead{12}, weight{1}, plunger{11};
constexpr Flag boilerTaken{"n13"}, thermometerTaken{"n10"}, stillHeadTaken{"n12"}, plungerTaken{"n11"};
constexpr Flag boilerFitted{"use3"}, thermometerFitted{"use4"}, blossomSteeped{"use6"};
constexpr Flag stillHeadFitted{"use7"}, weightHung{"use8"}, plungerFitted{"use9"};
constexpr Flag gaugeFull{"ph14"}, doorOpen{"openlevel"};

// The locks whose clues are there from the start: the slate's sums and the great plant's leaves
constexpr Flag sumsSeen{"ph1"}, sumsLockOpen{"openequation"}, leafLockOpen{"opensymbol"};

// What opens at a tap
constexpr Flag tubeCupboardOpen{"ph2"}, corkCupboardOpen{"ph3"}, pinkCabinetOpen{"ph5"};
constexpr Flag weatherBoxOpen{"ph6"}, forcingJarLifted{"ph7"}, hamperOpen{"ph8"};

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::Panel> panels();
/// What the panels hold, and their items' pictures in the bar.
std::vector<engine::Device> panelDevices();

engine::Level level();

}  // namespace pellix::levels::level4
