#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "stage/clip.hpp"

namespace pellix::engine {

class Room;

/// The usual time for which a mechanism shows each frame.
inline constexpr std::chrono::milliseconds stepDelay{300};

/// A thing that can be in the bar, by its number. The default is no item.
struct Item {
    int number = 0;

    explicit operator bool() const { return number != 0; }
    auto operator<=>(const Item&) const = default;
};

/// Something that has happened in a room. Flags start unset and are never cleared.
struct Flag {
    std::string_view name;
};

/// Holds when all of its flags are set, and so always when it has none.
struct Condition {
    Condition() = default;
    Condition(Flag flag) : flags{flag} {}
    Condition(std::initializer_list<Flag> all) : flags(all) {}

    std::vector<Flag> flags;
};

/// What an action acts on: the room, and the clip on whose behalf it runs (for a view or a rule, the scene).
struct Cue {
    Room& room;
    stage::Clip& clip;

    /// The clip of that name inside this one, or else anywhere in the room.
    stage::Clip& operator[](std::string_view name) const;
};

/// Something to be done: one of those in actions.hpp, any function of a `Cue`, or several in braces, in
/// order.
class Action {
public:
    Action() = default;

    template <std::invocable<Cue> Function>
    requires(!std::same_as<Function, Action>) Action(Function function) : run_(std::move(function)) {}

    Action(std::initializer_list<Action> steps);

    void operator()(Cue cue) const {
        if (run_) run_(cue);
    }

private:
    std::function<void(Cue)> run_;
};

}  // namespace pellix::engine
