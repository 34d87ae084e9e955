#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/level.hpp"

/// The verbs of the rooms' tables. A name is looked for in the clip that acts, and then in the whole room.
namespace pellix::engine {

// Arming. What has been taken is hidden everywhere without being asked.

/// Makes the item's pick-up takeable.
Action offers(Item item);
Action offersPiece(std::string_view name);
/// Arms the hotspot of that number.
Action takesItemAt(int hotspot);
/// Arms a hotspot with a name of its own. Without a number it serves only the rules of a whole view.
Action takesItemOn(std::string_view name, int hotspot = 0);
/// A plain tap on `name` runs the action, on behalf of the clip that arms it.
Action button(std::string_view name, Action action);
Action link(std::string_view name, std::string_view view);
/// A link that is hidden once what it leads to is done with.
Action linkUntil(Condition done, std::string_view name, std::string_view view);
/// The overview's links, `prefix`1 onwards. An empty label leaves that number out.
Action overviewLinks(std::initializer_list<std::string_view> views, std::string_view prefix = "hit");

// Doing

Action set(Flag flag);
Action showView(std::string_view label);
/// Puts the acting clip on a frame.
Action goTo(int frame);
Action send(std::string_view device, int frame);
/// Puts a working device back on the frame that the flags give.
Action restore(std::string_view device);
Action show(std::string_view name);
Action hide(std::string_view name);
Action block();
Action unblock();
Action advert();
/// Takes items that a puzzle has used up out of the bar, and sets `done`.
Action drop(std::initializer_list<Item> items, Flag done = {});
/// The exit is open.
Action completeLevel();

// Choosing and waiting

Action when(Condition condition, Action action, Action otherwise = {});
Action unless(Condition condition, Action action);
/// The delay belongs to the acting clip: a view's device takes it along when the view is left, while that of
/// a panel, a rule or a view's set-up runs on. A move to another view is then taken only if the player is
/// still in the view where the delay began.
Action after(std::chrono::milliseconds delay, Action action);
/// Acts on behalf of the level, which outlasts every view.
Action asLevel(Action action);

}  // namespace pellix::engine
