/*
 * Builds a level's scene, moves the player between its views and ends the level. `open` attaches
 * the Room to the scene, and `start` then registers the handlers that welcome arriving clips and
 * set up each view. A move goes through `showView`, which finishes running chains, readies the
 * buttons and only then changes the frame. `blocked_`, `openPanel_` and `completed_` together
 * decide what the blockers show, so a change to one of them must be followed by `refreshBlockers`.
 */
#include "engine/room.hpp"

#include <algorithm>
#include <utility>

#include "stage/stage.hpp"

namespace pellix::engine {
namespace {

using namespace std::chrono_literals;
using stage::Clip;

constexpr auto pauseAtTheExit = 400ms;
constexpr auto bannerSlide = 1000ms;
// Counted from the start of the slide in, so the banner rests for 1800 - 1000 = 800 ms.
constexpr auto bannerStay = 1800ms;
constexpr stage::Point bannerShown{551.6F, 321.75F};
constexpr stage::Point bannerHidden{551.6F, -380.25F};

/// The arrows between the two overviews of a room that has two.
struct TurnButton {
    std::string_view name;
    std::string_view symbol;
    // Says which of a view's labels the arrow follows, so that one loop serves both arrows.
    std::string_view View::*target;
};
constexpr std::array turnButtons{TurnButton{"nextBtn", "furniture.turnRight", &View::turnRight},
                                 TurnButton{"prevBtn", "furniture.turnLeft", &View::turnLeft}};

}  // namespace

Clip& Cue::operator[](std::string_view name) const {
    // The bar is drawn last, so a small copy in an item's picture is found only where there is no other.
    Clip* found = clip.removed() ? nullptr : clip.find(name);
    return found ? *found : room.scene()[name];
}

Clip& Room::open(Clip& gameArea, Level level, Host& host, Surroundings surroundings) {
    const std::string name = level.className();
    Clip& scene = gameArea.add(surroundings.library.symbol(name), name);
    if (!scene.removed()) scene.attach<Room>(scene, std::move(level), host, std::move(surroundings)).start();
    return scene;
}

// `furnish` reads `level_` and `surroundings_`, so both must be initialised before `furniture_`.
// The bar is added after the furniture, which the lookup in Cue relies on.
Room::Room(Clip& scene, Level level, Host& host, Surroundings surroundings)
    : scene_(scene),
      level_(std::move(level)),
      host_(host),
      surroundings_(std::move(surroundings)),
      furniture_(furnish()),
      bar_(scene, surroundings_.library, variant(), level_.className() + ".items",
           [this](Item item) { select(item); }) {
    scene_.add(surroundings_.library.symbol("furniture.banner"), "levelCompleted").setPosition(bannerHidden);
}

Room::Furniture Room::furnish() {
    const auto add = [this](std::string_view symbol, std::string_view name) -> Clip& {
        return scene_.add(surroundings_.library.symbol(symbol), name);
    };
    Clip& back = add("furniture.back", variant().backButton);
    for (const TurnButton& button : turnButtons) {
        const auto leadsAnywhere = [&](const View& view) { return !(view.*button.target).empty(); };
        if (std::ranges::any_of(level_.views, leadsAnywhere)) add(button.symbol, button.name);
    }
    Clip& panelBlocker = add("furniture.blocker", variant().panelBlocker);
    for (const auto& panel :
         stage::childrenOf(surroundings_.library.symbol(level_.className() + ".panels"))) {
        scene_.add(panel).setPosition(variant().panelClosed);
    }
    // Where the variant gives both blockers one name, both references are to the same clip.
    const bool shared = variant().blocker == variant().panelBlocker;
    return {back, panelBlocker, shared ? panelBlocker : add("furniture.blocker", variant().blocker)};
}

// Handlers keep references to the level's panels and devices, so those tables must not change once
// this has run.
void Room::start() {
    scene_.after(variant().startDelay, [this] { host_.startClock(); });
    scene_.onArrival([this](Clip& clip) { welcome(clip); });
    scene_.onFrame([this](int /*frame*/) { setUpView(); });

    if (const View* first = viewLabelled(view())) prepareFor(*first);
    // These clips were there before the arrival handler was, so they are welcomed by hand.
    for (Clip* clip : scene_.descendants()) welcome(*clip);
    for (const Panel& panel : level_.panels) {
        Clip& clip = scene_[panel.name];
        clip[panel.close].on(stage::Tap::click, [this, &panel] { close(panel); });
        panel.setUp({*this, clip});
    }
    setUpView();
}

const View* Room::viewLabelled(std::string_view label) const {
    const auto found = std::ranges::find(level_.views, label, &View::label);
    if (found != level_.views.end()) return &*found;
    scene_.stage().fault(level_.className() + " has no view '" + std::string(label) + "'");
    return nullptr;
}

void Room::showView(std::string_view label) {
    const View* next = viewLabelled(label);
    if (!next || label == view() || completed_ || movesHeld_) return;
    // Only a scripted move leaves a view while a chain of its own holds the blocker.
    if (blocked_ && blockedIn_ == view()) finishChains();
    // Finishing the chains may have completed the level.
    if (completed_) return;
    // Before the frame changes, because `prepareFor` may lift the blocker, which would otherwise
    // undo one raised by a device of the new view.
    prepareFor(*next);
    scene_.gotoLabel(label);
}

void Room::prepareFor(const View& view) {
    const auto lead = [this](Clip& button, std::string_view target) {
        button.setVisible(!target.empty());
        button.on(variant().tap, [this, target] { showView(target); });
    };
    lead(furniture_.back, view.back);
    for (const TurnButton& button : turnButtons) {
        if (Clip* clip = scene_.find(button.name)) lead(*clip, view.*button.target);
    }
    if (view.back.empty()) setBlocked(false);
}

void Room::setUpView() {
    if (const View* shown = viewLabelled(view())) shown->setUp({*this, scene_});
}

// One flag, not a count: a single call with false lifts the blocker however often it was raised.
void Room::setBlocked(bool blocked) {
    blocked_ = blocked;
    blockedIn_ = blocked ? view() : "";
    refreshBlockers();
}

void Room::block(const Clip& chain) {
    setBlocked(true);
    // Replaces the view that `setBlocked` noted. A chain in a panel is recorded under the panel's
    // name, so `showView` does not hurry it when the view changes.
    blockedIn_ = placeOf(chain);
}

// If a delay began in one view and the player is now in another, the action still runs but
// `showView` ignores its moves. The old value is put back afterwards, so a hold that
// `finishChains` has in place outlasts a nested call.
void Room::resume(std::string_view from, const Action& action, Cue cue) {
    const bool held = std::exchange(movesHeld_, movesHeld_ || from != view());
    action(cue);
    movesHeld_ = held;
}

// The order serves a shared clip: with a panel open and nothing blocked, it is hidden, then shown
// by the second step. With no panel but a block, the last step shows it.
void Room::refreshBlockers() {
    // The two may be one clip, which is then shown while either needs it.
    furniture_.blocker.hide();
    furniture_.panelBlocker.setVisible(openPanel_ != nullptr || (completed_ && variant().exitBlocksTwice));
    if (blocked_ || completed_) furniture_.blocker.show();
}

void Room::complete() {
    if (completed_) return;
    // Set first: from here on `showView` refuses to move, a second call returns at once, and
    // `setBlocked(false)` can no longer lower the blocker.
    completed_ = true;
    refreshBlockers();
    furniture_.back.hide();
    host_.hideOptions();
    scene_.after(pauseAtTheExit, [this] {
        tweeningFunc();
        host_.scoreFunc(level_.number);
        if (!level_.finale) host_.incFunc();
    });
}

// The next screen comes 1800 + 1000 = 2800 ms after this starts, once the banner has slid out
// again.
void Room::tweeningFunc() {
    host_.stopClock();
    Clip& banner = scene_["levelCompleted"];
    banner.slideTo(bannerShown, bannerSlide);
    banner.after(bannerStay, [this, &banner] {
        banner.slideTo(bannerHidden, bannerSlide,
                       [this] { host_.showScreen(level_.finale ? "evadepage" : "levelpage"); });
    });
}

}  // namespace pellix::engine
