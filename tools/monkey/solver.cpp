/*
 * Finishes a room from whatever state it is in, without following a walkthrough. At each step it
 * lets the room settle, gathers the moves open at that place and makes the one it has made least
 * often there. A move works a hotspot with the items that suit it, opens a panel from the bar, or
 * sets a whole lock from a table of solutions. The room being gone counts as success, and running
 * out of steps as a dead end.
 */
#include "monkey/solver.hpp"

#include <algorithm>

#include "engine/names.hpp"
#include "stage/targets.hpp"

namespace pellix::monkey {
namespace {

using namespace std::chrono_literals;
using engine::numbered;
using stage::Clip;

// Steps of the search, each of which begins with a `pause` of stage time.
constexpr int patience = 20'000;
/// Longer than any mechanism runs.
constexpr auto pause = 4s;
/// Some things, such as a lever, want several taps in one visit.
constexpr int insistence = 3;
// The highest state of any dial in the table, and the bound on the presses given to one dial.
constexpr int mostStates = 13;

// A puzzle whose answer is known beforehand, so that the search makes it as one move and not piece
// by piece.
struct Lock {
    enum Kind { dials, tiles, presses };

    std::string pieces;  ///< Their name, less the number.
    Kind kind;
    std::vector<int> solution;  ///< The dials' states, the number of tiles, or the buttons in order.
    std::string clear;          ///< Pressed twice before the buttons, which starts any run afresh.
};

// Covers levels 1 to 7; any other number throws `std::out_of_range`.
std::vector<Lock> locksOf(int level) {
    const std::vector<int> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::map<int, std::vector<Lock>> locks{
        {1,
         {{"n", Lock::presses, {4, 1, 6, 9, 0}, "nc"},
          {"m", Lock::dials, {2, 9, 10, 6, 4, 4}},
          {"q", Lock::dials, {8, 4, 1, 4, 2}}}},
        {2,
         {{"puzzleb1.z", Lock::dials, {3, 2, 5, 4}},
          {"puzzleb2.s", Lock::presses, twelve, "puzzleb2.s14"},
          {"panel3_mc.s", Lock::dials, {2, 4}}}},
        {3, {{"puzzlec1.z", Lock::dials, {3, 3, 5, 4}}, {"puzzlecswap.s", Lock::tiles, {16}}}},
        {4,
         {{"puzzled1.z", Lock::dials, {2, 5, 2}},
          {"puzzled2.z", Lock::dials, {1, 2, 3, 4, 5, 6}},
          {"puzzled3.z", Lock::dials, {2, 4, 1, 3}},
          {"puzzled4.z", Lock::dials, {1, 3, 4, 2, 6, 5}},
          {"puzzled5.z", Lock::dials, {2, 3, 1}}}},
        {5,
         {{"puzzlee1.z", Lock::dials, {6, 8, 2, 3}},
          {"puzzlee2.z", Lock::dials, {3, 2}},
          {"puzzleeswap.s", Lock::tiles, {9}},
          {"puzzlee2swap.s", Lock::tiles, {16}}}},
        {6,
         {{"puzz1.s", Lock::dials, {4, 3, 2, 1}},
          {"puzz2.s", Lock::dials, {2, 3, 1}},
          {"puzz3.s", Lock::dials, {3, 4, 1, 2}},
          {"puzz4.s", Lock::dials, {9, 7, 3, 5}}}},
        {7,
         {{"vial1.s", Lock::dials, {3, 4, 2, 1}},
          {"vial2.s", Lock::dials, {5, 3, 4, 2}},
          {"vial3.s", Lock::tiles, {9}},
          {"vial4.s", Lock::dials, {9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4}},
          {"vial5.s", Lock::dials, {2, 3, 1}},
          {"vial6.s", Lock::dials, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}}},
    };
    return locks.at(level);
}

/// "hitobj9" gives 9, and a name without a number -1.
int numberIn(const std::string& name) {
    // The last character of "hitobj9" that is no digit is at 5, so the number starts at 6. For a
    // name of digits alone, `npos + 1` wraps to 0 and the whole name is the number.
    const auto stem = name.find_last_not_of("0123456789") + 1;
    return stem < name.size() ? std::stoi(name.substr(stem)) : -1;
}

class Solver {
public:
    // Needs a room that is being played, since the level's number selects the locks.
    explicit Solver(drive::Driver& driver) : driver_(driver), locks_(locksOf(room().level().number)) {}

    bool run() {
        for (int step = 0; step < patience; ++step) {
            driver_.game().stage().advance(pause);
            driver_.throwFaults();
            // Has to come before anything that calls `room()`, which does not check for null.
            if (!driver_.room()) return true;

            // An open panel counts as a place of its own, so its moves are tallied apart from
            // those of the view behind it.
            const std::string place(room().openPanel() ? room().openPanel()->name : room().view());
            const auto moves = possibleMoves();
            // The step is spent, but the next one gives the stage another pause, after which
            // something may be open.
            if (moves.empty()) continue;
            // Always taking the move least taken from here comes by every move of the room in turn.
            const auto move = std::ranges::min_element(
                moves, {}, [&](const auto& each) { return taken_[place + each.first]; });
            // Counts start at 0. With counts of 2, 1 and 1 the second move is made, as the first
            // in name order wins a tie.
            ++taken_[place + move->first];
            move->second();
        }
        return false;
    }

private:
    using Moves = std::map<std::string, std::function<void()>>;

    engine::Room& room() const { return *driver_.room(); }

    // The moves are keyed by name, so all the pieces of one lock fall together into a single move.
    Moves possibleMoves() {
        Moves moves;
        const Clip& bar = room().scene()["bar"];
        const float barLeft = bar.bounds().movedBy(bar.toStage({})).x;
        const auto targets = stage::targetsOf(room().scene());
        for (const stage::Target& target : targets) {
            // Whatever has its centre to the right of the bar's left edge is left out; items are
            // chosen through `select` instead.
            const bool inBar = target.body.centre().x > barLeft;
            if (!target.clip->armed() || inBar || !stage::pointReaching(targets, target)) continue;
            const auto lock = std::ranges::find_if(locks_, [&](const Lock& each) {
                return target.clip->answersTo(numbered(each.pieces, numberIn(target.clip->name())));
            });
            if (lock != locks_.end()) {
                // The iterator stays good because `locks_` is not changed after construction.
                moves[lock->pieces] = [this, lock] { pick(*lock); };
            } else {
                // The path is copied and looked up again when the move is made, so the move does
                // not hold on to the clip.
                moves[target.clip->path()] = [this, path = target.clip->path()] { work(path); };
            }
        }
        // Panels are opened only from the view "bg1" and while no other panel is open.
        if (room().openPanel() || room().view() != "bg1") return moves;
        for (const engine::Panel& panel : room().level().panels) {
            if (usable(panel.item))
                moves[std::string(panel.name)] = [this, &panel] { driver_.select(panel.item.number); };
        }
        return moves;
    }

    // The item has to be held before its picture or place is asked for. One beyond the last page
    // does not count, since `select` could not turn to it.
    bool usable(engine::Item item) const {
        return room().bar().holds(item) && room().bar().picture(item).visible() &&
               std::ranges::find(room().bar().items(), item) - room().bar().items().begin() <
                   room().variant().bar.pages * engine::Bar::slotsPerPage;
    }

    // Tells whether a tap was made, which callers use to stop or to leave out a second press.
    bool tapIfArmed(const std::string& name) {
        const Clip* clip = room().scene().find(name);
        const auto point = clip && clip->armed() ? driver_.reach(name) : std::nullopt;
        if (point) driver_.tap(*point);
        return point.has_value();
    }

    /// Taps something with each item that might suit it, and then as it is.
    void work(const std::string& path) {
        // A copy, to compare with after the taps, when the room may show another view.
        const std::string view(room().view());
        const int number = numberIn(path);
        for (const engine::Rule& rule : room().level().rules) {
            // A rule that names a view applies anywhere in that view; one without a view applies
            // only to the hotspot with its number.
            if (rule.view.empty() ? rule.hotspot != number : rule.view != view) continue;
            for (const engine::Item item : {rule.item, rule.orItem}) {
                const bool opensPanel =
                    std::ranges::count(room().level().panels, item, &engine::Panel::item) > 0;
                // Items that open a panel are moves of their own in `possibleMoves`, so they are
                // not tried on things here.
                if (opensPanel || !usable(item)) continue;
                driver_.select(item.number);
                // Once the thing is out of reach or the view has changed, the remaining rules no
                // longer fit the place.
                if (!tapIfArmed(path) || room().view() != view) return;
            }
        }
        // Stops early on a change of view, so that the spare taps do not fall on the next one.
        for (int taps = 0; taps < insistence && room().view() == view; ++taps) tapIfArmed(path);
    }

    void pick(const Lock& lock) {
        const auto press = [&](int piece) { return tapIfArmed(numbered(lock.pieces, piece)); };
        // A missing piece has state 0, which no dial's solution and no tile number uses, so it
        // never passes for one that is set.
        const auto state = [&](int piece) {
            const Clip* clip = room().scene().find(numbered(lock.pieces, piece));
            return clip ? clip->frame() : 0;
        };
        if (lock.kind == Lock::presses) {
            tapIfArmed(lock.clear);
            tapIfArmed(lock.clear);
            for (const int button : lock.solution) press(button);
        } else if (lock.kind == Lock::dials) {
            press(1);  // Dials that were set before their gate opened have to go round again.
            // Dials count from 1 and the solution from 0. With {2, 4}, the first dial is pressed
            // until it shows frame 2 and the second until it shows 4.
            for (int dial = 1; dial <= std::ssize(lock.solution); ++dial) {
                for (int turns = 0; turns < mostStates && state(dial) != lock.solution[dial - 1]; ++turns)
                    press(dial);
            }
        } else {
            const int tiles = lock.solution.front();
            for (int tile = 1; tile <= tiles; ++tile) {
                const Clip* clip = room().scene().find(numbered(lock.pieces, tile));
                if (clip->glow()) press(tile);  // Half of a pair was left standing.
            }
            // Puts the tiles right from the first on, each press of two exchanging them. Frames 3,
            // 1, 2 become 1, 3, 2 and then 1, 2, 3. The inner search starts at `tile` because the
            // places before it are already filled.
            for (int tile = 1; tile <= tiles; ++tile) {
                for (int other = tile; other <= tiles; ++other) {
                    // The second tile is pressed only if the first press was made; otherwise it
                    // would be left standing as half of a pair.
                    if (state(other) == tile && press(tile)) press(other);
                }
            }
        }
    }

    drive::Driver& driver_;
    std::vector<Lock> locks_;
    std::map<std::string, int> taken_;
};

}  // namespace

// A built-in level must be in play when this is called. The tallies of moves last for this one
// call.
bool solve(drive::Driver& driver) {
    return Solver(driver).run();
}

}  // namespace pellix::monkey
