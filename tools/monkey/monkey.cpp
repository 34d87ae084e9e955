/*
 * Plays one round in a room: part of the walkthrough, then a random number of random moves, then
 * the solver to show that the room can still be finished. After each move the faults of the game
 * are raised and the bar is compared with what it held before. All chance comes from `dice_`, so a
 * seed repeats its round.
 */
#include "monkey/monkey.hpp"

#include <algorithm>
#include <random>
#include <set>

#include "monkey/solver.hpp"
#include "stage/targets.hpp"

namespace pellix::monkey {
namespace {

using namespace std::chrono_literals;

constexpr int mostMoves = 1500;
constexpr int longestHesitation = 450;  ///< Milliseconds; a little over most delays.

class Monkey {
public:
    // Default options keep the driver's own seed the same in every round, so only the dice differ.
    // The road is held by reference and must outlive the monkey.
    Monkey(const package::Package& package, const std::vector<std::string>& road, std::uint64_t seed)
        : driver_(package, {}), road_(road), dice_(seed) {}

    int play() {
        // From 1 to the length of the road, so its first line, which enters the level, is always
        // run.
        const std::size_t start = 1 + below(road_.size());
        for (; next_ < start; ++next_) driver_.run(road_[next_]);
        for (std::size_t moves = below(mostMoves); moves > 0 && driver_.room(); --moves) {
            move();
            // Half of the moves follow the last one with no time between them, which lands taps in
            // the middle of whatever is still running.
            if (oneIn(2)) driver_.game().stage().advance(std::chrono::milliseconds{below(longestHesitation)});
            // Taps and advances made directly on the driver or the stage do not pass through
            // `run`, so their faults have to be raised here.
            driver_.throwFaults();
            if (driver_.room()) checkItems(*driver_.room());
        }
        if (driver_.room()) finish();
        return taps_;
    }

private:
    // The limit must be above zero, as it is a divisor.
    std::size_t below(std::size_t limit) { return dice_() % limit; }
    bool oneIn(std::size_t chances) { return below(chances) == 0; }

    void move() {
        // The shares have to add up to 100, or a high roll would find no habit. A roll of 60 goes
        // to 5 after the first share and to -5 after the second, which picks `tapAnywhere`.
        const std::pair<int, void (Monkey::*)()> habits[]{
            {55, &Monkey::tapSomething},   {10, &Monkey::tapAnywhere}, {20, &Monkey::hurryAlongTheRoad},
            {10, &Monkey::dismissDialogs}, {4, &Monkey::blow},         {1, &Monkey::useTheDevice}};
        auto roll = static_cast<int>(below(100));
        for (const auto& [share, habit] : habits) {
            roll -= share;
            if (roll < 0) return (this->*habit)();
        }
    }

    void tapWithin(const stage::Rect& area) {
        const auto along = [&](float length) {
            return static_cast<float>(below(static_cast<std::size_t>(length)));
        };
        const stage::Point at{area.x + along(area.width), area.y + along(area.height)};
        // Leaving the room is allowed, but ends the round early.
        const stage::Clip* target = stage::targetAt(stage::targetsOf(driver_.game().stage().root()), at);
        const bool leaves = target && (target->name() == "menuBtn" || target->name() == "levelSelectBtn");
        // A tap that would leave goes ahead one time in fifty. Otherwise the move passes without a
        // tap and is not counted.
        if (leaves && !oneIn(50)) return;
        driver_.tap(at);
        ++taps_;
    }

    // The point is chosen from the target's area alone, so something else may lie over it;
    // `tapWithin` therefore looks up what is really there.
    void tapSomething() {
        auto targets = stage::targetsOf(driver_.game().stage().root());
        std::erase_if(targets, [](const stage::Target& target) { return !target.clip->armed(); });
        tapWithin(targets[below(targets.size())].reach);
    }

    void tapAnywhere() { tapWithin(stage::stageRect); }

    /// The next few steps of the road, from wherever the monkey is and without their waits.
    void hurryAlongTheRoad() {
        if (next_ >= road_.size() || oneIn(20)) next_ = below(road_.size());
        // One to eight taps or selections. The other lines of the road are passed over without
        // using up a step.
        for (std::size_t steps = 1 + below(8); steps > 0 && next_ < road_.size() && driver_.room(); ++next_) {
            const std::string& line = road_[next_];
            if (!line.starts_with("tap ") && !line.starts_with("select ")) continue;
            --steps;
            // Only `drive::Error` is forgiven. A `drive::Fault` is a separate type and goes on to
            // end the round.
            try {
                driver_.run(line);
                ++taps_;
            } catch (const drive::Error&) {
                // It was not there to be tapped.
            }
        }
    }

    void dismissDialogs() {
        // The second button is looked for after the first has been tapped, so it is judged by what
        // is on the stage by then. These taps are not counted.
        for (const char* button : {"no_btn", "closeOp"}) {
            if (const auto at = driver_.reach(button)) driver_.tap(*at);
        }
    }

    void blow() {
        for (std::size_t batches = below(12); batches > 0; --batches)
            driver_.microphone().deliver(static_cast<int>(below(101)));
    }

    void useTheDevice() {
        constexpr std::array events{"back", "activate", "deactivate"};
        driver_.run(events.at(below(events.size())));
    }

    // An item that was held at the last check and is gone now is used up for good. If the bar goes
    // from 3 and 7 to 7 alone, a later 3 is an error, in the bar or as a visible picture.
    void checkItems(const engine::Room& room) {
        const auto& items = room.bar().items();
        const std::set<engine::Item> held(items.begin(), items.end());
        if (held.size() != items.size()) throw std::runtime_error("an item is in the bar twice");
        for (const engine::Item item : held_) {
            if (!held.contains(item)) usedUp_.insert(item);
        }
        // Replaced only after the comparison above, which needs the earlier contents.
        held_ = held;
        for (const engine::Item item : usedUp_) {
            if (held.contains(item) || room.bar().picture(item).visible()) {
                throw std::runtime_error("item " + std::to_string(item.number) + " has come back");
            }
        }
    }

    void finish() {
        // Read first, because the room may be gone by the time the result is looked up.
        const int level = driver_.room()->level().number;
        // Lets movements run out and closes what may have opened, up to three times, before the
        // solver starts.
        for (int dialogs = 0; dialogs < 3; ++dialogs) {
            driver_.game().stage().advance(1s);
            dismissDialogs();
        }
        if (driver_.room() && !solve(driver_)) {
            throw std::runtime_error("a dead end in view " + driver_.run("view") + " with the items " +
                                     driver_.run("bar"));
        }
        // Checked as well when the room ended during the pauses above, without the solver.
        if (!driver_.game().store().flushed("timeCount" + std::to_string(level))) {
            throw std::runtime_error("the room ended without a result");
        }
    }

    drive::Driver driver_;
    const std::vector<std::string>& road_;
    std::mt19937_64 dice_;
    std::size_t next_ = 0;
    int taps_ = 0;
    std::set<engine::Item> held_;
    std::set<engine::Item> usedUp_;
};

}  // namespace

// Each round has a new driver and so a new game; nothing carries over from the round before.
int playRound(const package::Package& package, const std::vector<std::string>& road, std::uint64_t seed) {
    return Monkey(package, road, seed).play();
}

}  // namespace pellix::monkey
