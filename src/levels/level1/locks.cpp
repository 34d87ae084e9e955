// The keypad and the two dial locks. Unlike the later rooms' puzzles they act on clicks and never lock up.

#include <algorithm>

#include "engine/names.hpp"
#include "engine/room.hpp"
#include "levels/level1/level1.hpp"
#include "puzzles/puzzles.hpp"
#include "puzzles/widget.hpp"

namespace pellix::levels::level1 {

using namespace engine;

namespace {

constexpr std::string_view keypadCode = "41690";
constexpr std::string_view display = "passWordTxt";
constexpr int digitCount = 10;
/// A dial shows 1 to 9 on those frames, and 0 on its last.
constexpr int zero = digitCount;
constexpr std::chrono::milliseconds dialCheckDelay{150};

Action typeDigit(int digit) {
    return [digit](Cue cue) {
        stage::Clip& field = cue[display];
        field.setText(field.text() + std::to_string(digit));
        // The keys stay live for the rest of the visit in which the code was taken; typing it again must not
        // undo the lever's turns.
        if (field.text() != keypadCode || !cue.room.holds(notepadShaded) || cue.room.holds(housingOpen))
            return;
        field.hide();
        cue.room.set(housingOpen);
        // Where the lever was fitted through a panel before the code, the housing keeps it.
        cue.room.restore(cue["stearingCupboard"]);
    };
}

/// Unlike the other ways out of the bar, this one leaves every glow as it was.
void takeOutCylinders(Cue cue) {
    cue.room.bar().remove(cylinders);
}

void armDigits(Cue cue) {
    for (int digit = 0; digit < digitCount; ++digit) button(numbered("n", digit), typeDigit(digit))(cue);
}

struct DialLock {
    std::string_view prefix;
    std::vector<int> combination;
    Flag clue;
    Flag opened;
    Action onOpening;
};

Action dialLock(DialLock lock) {
    return [lock = std::move(lock)](Cue cue) {
        const auto dials =
            puzzles::piecesOf(cue.clip, lock.prefix, static_cast<int>(lock.combination.size()), digitCount);
        const auto check = [cue, lock, dials] {
            if (!std::ranges::equal(dials, lock.combination, {}, &stage::Clip::frame)) return;
            when(lock.clue, unless(lock.opened, {set(lock.opened), lock.onOpening, advert()}))(cue);
        };
        for (stage::Clip* dial : dials) {
            // The check belongs to the dial, so that leaving the view calls it off.
            dial->on(stage::Tap::click, [dial, check] {
                puzzles::turn(*dial, digitCount);
                dial->after(dialCheckDelay, check);
            });
        }
    };
}

}  // namespace

Action keypad() {
    return {unless(housingOpen, armDigits), button("nc", [](Cue cue) { cue[display].setText({}); }),
            [](Cue cue) { cue["nh"].markAsButton(); }};
}

Action sixDialLock() {
    return dialLock({.prefix = "m",
                     .combination = {2, 9, zero, 6, 4, 4},
                     .clue = cylindersTaken,
                     .opened = sixDialsOpen,
                     .onOpening = {takeOutCylinders, showView("zs11")}});
}

Action fiveDialLock() {
    return dialLock({.prefix = "q",
                     .combination = {8, 4, 1, 4, 2},
                     .clue = albumSeen,
                     .opened = fiveDialsOpen,
                     .onOpening = showView("zs17")});
}

}  // namespace pellix::levels::level1
