#pragma once

#include <vector>

#include "engine/actions.hpp"
#include "engine/level.hpp"

/// The professor's teaching laboratory. His portrait on the door has lost its medal, which is the door's key,
/// so a new one is cast: from two coins, in a mould of soap.
namespace pellix::levels::level1 {

using engine::Flag;
using engine::Item;

constexpr Item slide{1}, pencil{2}, lever{3}, fuelCan{4}, mixture{5}, acid{6}, phosphorus{7}, cylinders{8};
constexpr Item scalpel{9}, tin{10}, soapBox{11}, lye{12}, hose{13}, burner{14}, flakes{15}, matchbox{16};
constexpr Item soap{17}, coins{18}, match{19}, litMatch{20}, litBurner{21}, moltenGold{22}, mould{23};
constexpr Item medal{24};

// Opened by a plain tap
constexpr Flag clockMoved{"d1"}, noteTurned{"d2"}, benchCupboardOpen{"d9"}, sideCupboardOpen{"d10"};
// The mixing machine and the acid
constexpr Flag notepadShaded{"d3"}, housingOpen{"d4"}, leverFitted{"d5"}, mixtureMade{"d6"};
constexpr Flag acidDistilled{"d7"}, padlockEaten{"d8"};
// The microscope, whose formula must be seen before any chemistry works
constexpr Flag slidePlaced{"d13"}, formulaSeen{"d41"};
// The dial locks and their clues
constexpr Flag cylindersTaken{"temp8"}, sixDialsOpen{"d11"}, albumSeen{"d44"}, fiveDialsOpen{"d12"};
// The mould
constexpr Flag soapBoxOpen{"d16"}, flakesIn{"d14"}, lyeIn{"d17"}, photoCut{"d15"}, soapPressed{"d37"};
// Fuel and fire
constexpr Flag generatorOpen{"d26"}, canPlaced{"d27"}, hoseFitted{"d28"}, canTakenBack{"d29"};
constexpr Flag stripCoated{"d24"}, matchStruck{"d25"}, burnerFilled{"d30"}, burnerLit{"d31"};
// The melt
constexpr Flag firstCoinFound{"d20"}, secondCoinFound{"d21"};
constexpr Flag burnerPlaced{"d18"}, tinPlaced{"d19"}, acidInTin{"d35"};
constexpr Flag firstCoinIn{"d22"}, firstCoinSettled{"d36"}, secondCoinIn{"d23"}, goldMelted{"d43"};
constexpr Flag medalCast{"d38"}, medalReturned{"d39"};

engine::Level level();

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::Panel> panels();
std::vector<engine::Device> panelDevices();

// The locks (locks.cpp)
engine::Action keypad();
engine::Action sixDialLock();
engine::Action fiveDialLock();

/// Fills the can, if it and the hose are both on the generator.
engine::Action drainGenerator();

}  // namespace pellix::levels::level1
