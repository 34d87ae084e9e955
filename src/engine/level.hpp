#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "engine/vocabulary.hpp"

namespace pellix::engine {

/// A frame of the level's scene. Its clips are made afresh on each entry.
struct View {
    std::string_view label;
    std::string_view back;  ///< Where the back button leads. An overview has none, and hides the button.
    Action setUp;           ///< Runs on each entry, after the devices have been restored.
    /// For a room of two overviews: where the arrow at the right or the left edge leads.
    std::string_view turnRight;
    std::string_view turnLeft;
};

/// A clip whose state matters. It works in its own views or panel; everywhere else, the bar included, a clip
/// of its name is only a picture, which follows the flags.
struct Device {
    /// Each frame from `first` to `last` moves on to the next after `delay`.
    struct Steps {
        int first = 0;
        int last = 0;
        std::chrono::milliseconds delay = stepDelay;
    };
    struct Script {
        int frame = 0;
        Action action;
    };
    struct State {
        Condition once;
        int frame = 0;
    };

    std::string_view name;                  ///< With an ancestor's before it where that is needed: "red.z1".
    std::vector<std::string_view> worksIn;  ///< Labels of views, or the name of a panel.
    std::vector<Steps> steps;
    std::vector<Script> rests;   ///< Entering such a frame lifts the blocker, then runs the action.
    std::vector<Script> frames;  ///< Entering such a frame only runs the action.
    std::vector<State> restore;  ///< The last that holds gives the frame on which the clip starts.
    Condition shownOnce;
    Condition hiddenOnce;  ///< Never, where empty.
    Condition faintUntil;
};

/// In a rule's `sends`: one frame on from where the device stands.
inline constexpr int nextFrame = 0;

/// What an item does at a hotspot. A rule sets its flag, does its effects in the order of these fields, and
/// uses up the item, or one piece of a counted item.
struct Rule {
    struct Destination {
        std::string_view device;
        int frame = nextFrame;
    };

    int hotspot = 0;
    std::string_view view;  ///< Instead of a number: any hotspot, while this view is shown.
    Item item;
    Item orItem;
    Condition gate;
    /// Makes the rule fire once only. Without it, a numbered hotspot's rule sets "use" and that number.
    Flag sets;
    Destination sends;
    bool blocks = false;
    bool hidesHotspot = false;  ///< For good, once the item is used up.
    Action then;
    bool keepsItem = false;
    bool advert = false;
};

/// An item of several pieces, which share one slot.
struct CountedItem {
    struct Piece {
        std::string name;
        std::string flag;
    };

    Item item;
    std::vector<Piece> pieces;
    Flag allIn;                  ///< Set when the last piece is taken.
    std::string_view countText;  ///< The text field in its picture, if it has one.
};

/// The pieces `name`+N with the flags `flag`+N, for N from `first` to `last`.
std::vector<CountedItem::Piece> numberedPieces(std::string_view name, std::string_view flag, int first,
                                               int last);

/// A close-up that slides in when its item is selected. It keeps its state for as long as the level lasts.
struct Panel {
    std::string_view name;
    std::string_view close;
    Item item;
    Condition gate;  ///< Until it holds, the item is selected like any other.
    Action setUp;    ///< Runs once, when the level starts.
    /// Once all of these have been taken the item is used up, and `spent` is set.
    std::vector<Item> products;
    Flag spent;
    Action onClose;
    stage::Point shownAt{561.55F, 358.6F};
};

/// What else happens when an item is picked up.
struct PickUpEffect {
    Item item;
    Action action;
};

/// One table from several.
template <class Row, class... Tables>
std::vector<Row> joined(std::vector<Row> rows, const Tables&... more) {
    (rows.insert(rows.end(), more.begin(), more.end()), ...);
    return rows;
}

/// A room's own content. Its art is the scenes "levelN", "levelN.items" and "levelN.panels".
struct Level {
    int number = 0;
    Variant variant;
    std::vector<View> views;
    std::vector<Device> devices;
    std::vector<Rule> rules;
    std::vector<Panel> panels;
    std::vector<CountedItem> countedItems;
    std::vector<PickUpEffect> pickUpEffects;
    /// The last room leads to the final page and opens no slot.
    bool finale = false;

    std::string className() const { return "level" + std::to_string(number); }
};

}  // namespace pellix::engine
