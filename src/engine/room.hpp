#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/bar.hpp"
#include "engine/host.hpp"
#include "engine/level.hpp"
#include "nature/random_number.hpp"
#include "ports/microphone.hpp"

namespace pellix::engine {

/// What every room is given from outside, besides its host.
struct Surroundings {
    const stage::Library& library;
    ports::Microphone& microphone;
    nature::Random random;
};

/// One play of a level: it puts the furniture on the level's scene and runs the level's tables.
class Room : public stage::Behaviour {
public:
    /// Adds a new play to the game area, and returns the scene to which its `Room` is attached.
    static stage::Clip& open(stage::Clip& gameArea, Level level, Host& host, Surroundings surroundings);

    Room(stage::Clip& scene, Level level, Host& host, Surroundings surroundings);

    const Level& level() const { return level_; }
    const Variant& variant() const { return level_.variant; }
    stage::Clip& scene() const { return scene_; }
    Host& host() const { return host_; }
    const Surroundings& surroundings() const { return surroundings_; }

    // Flags and devices (devices.cpp)

    bool holds(const Condition& condition) const;
    void set(Flag flag);
    /// Puts a clip on the frame that its device's `restore` gives.
    void restore(stage::Clip& clip) const;

    // Views, the blocker and the exit (room.cpp)

    std::string_view view() const { return scene_.label(); }
    void showView(std::string_view label);
    /// Raised on behalf of the view shown; `block` raises it for the chain of steps that a clip runs.
    void setBlocked(bool blocked);
    void block(const stage::Clip& chain);
    /// Runs what was put off while view `from` was shown. Once the player has gone to another, it takes them
    /// nowhere.
    void resume(std::string_view from, const Action& action, Cue cue);
    /// The exit is open: nothing more can be done, and the level completes. Only the first call counts.
    void complete();

    // Items (items.cpp)

    Bar& bar() { return bar_; }
    const Bar& bar() const { return bar_; }
    Item selection() const { return selection_; }
    void take(Item item);
    void takePiece(std::string_view name);
    /// The pieces of a counted item that are in hand.
    int count(Item item) const;
    /// Uses up one piece of a counted item, or the whole of any other.
    void spend(Item item);
    /// Takes an item out of the bar for good.
    void consume(Item item);
    /// Tries the selected item on a hotspot.
    void use(const stage::Clip& hotspot, int number);

    // Panels (panels.cpp)

    /// The one that is open, or null.
    const Panel* openPanel() const { return openPanel_; }

private:
    struct Furniture {
        stage::Clip& back;
        stage::Clip& panelBlocker;
        stage::Clip& blocker;
    };

    Furniture furnish();
    void start();
    const View* viewLabelled(std::string_view label) const;
    void prepareFor(const View& view);
    void setUpView();
    void refreshBlockers();
    void tweeningFunc();

    /// The panel or bar that a clip is in, or else the view.
    std::string_view placeOf(const stage::Clip& clip) const;
    bool works(const Device& device, const stage::Clip& clip) const;
    void finishChains();
    void welcome(stage::Clip& clip);
    void follow(const Device& device, stage::Clip& clip) const;
    void runFrame(const Device& device, stage::Clip& clip, int frame);
    void hideForGood(const std::string& name);

    void select(Item item);
    void endSelection();
    void setCount(const CountedItem& counted, int count);
    bool applies(const Rule& rule, Item item, int hotspot) const;
    void apply(const Rule& rule, Item item);

    void open(const Panel& panel);
    void close(const Panel& panel);
    void spendIfYielded(const Panel& panel);

    stage::Clip& scene_;
    Level level_;
    Host& host_;
    Surroundings surroundings_;
    Furniture furniture_;
    Bar bar_;

    std::set<std::string, std::less<>> flags_;
    std::set<std::string, std::less<>> gone_;  ///< The names of what was taken, and of spent hotspots.
    std::map<Item, int> counts_;
    Item selection_;
    const Panel* openPanel_ = nullptr;
    bool blocked_ = false;
    std::string blockedIn_;  ///< The place whose chain raised the blocker.
    bool movesHeld_ = false;
    bool completed_ = false;
};

}  // namespace pellix::engine
