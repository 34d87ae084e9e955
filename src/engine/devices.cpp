// State lives in flags, and pictures follow: how a room keeps its clips in step with what has happened.

#include <algorithm>
#include <utility>

#include "engine/room.hpp"

namespace pellix::engine {
namespace {

using stage::Clip;

constexpr float faintAlpha = 0.25F;

}  // namespace

bool Room::holds(const Condition& condition) const {
    return std::ranges::all_of(condition.flags, [this](Flag flag) { return flags_.contains(flag.name); });
}

void Room::set(Flag flag) {
    if (flag.name.empty() || !flags_.emplace(flag.name).second) return;
    for (Clip* clip : scene_.descendants()) {
        for (const Device& device : level_.devices) {
            if (clip->answersTo(device.name)) follow(device, *clip);
        }
    }
}

std::string_view Room::placeOf(const Clip& clip) const {
    if (&clip == &scene_) return view();
    const Clip* outermost = &clip;
    while (outermost->parent() && outermost->parent() != &scene_) outermost = outermost->parent();
    const std::string_view name = outermost->name();
    const bool inPanel = std::ranges::find(level_.panels, name, &Panel::name) != level_.panels.end();
    return inPanel || name == variant().bar.name ? name : view();
}

bool Room::works(const Device& device, const Clip& clip) const {
    return std::ranges::find(device.worksIn, placeOf(clip)) != device.worksIn.end();
}

void Room::welcome(Clip& clip) {
    if (gone_.contains(clip.name())) clip.hide();
    for (const Device& device : level_.devices) {
        if (clip.removed() || !clip.answersTo(device.name)) continue;
        follow(device, clip);
        if (!works(device, clip)) continue;
        // Only the frame on which it starts runs its script, not the first as well.
        restore(clip);
        clip.onFrame([this, &device, &clip](int frame) { runFrame(device, clip, frame); });
        runFrame(device, clip, clip.frame());
    }
}

void Room::follow(const Device& device, Clip& clip) const {
    const bool everHidden = !device.hiddenOnce.flags.empty();
    if (everHidden || !device.shownOnce.flags.empty()) {
        const bool hidden = (everHidden && holds(device.hiddenOnce)) || gone_.contains(clip.name());
        clip.setVisible(holds(device.shownOnce) && !hidden);
    }
    if (!device.faintUntil.flags.empty()) clip.setAlpha(holds(device.faintUntil) ? 1 : faintAlpha);
    // A working device gets to its next state by its own steps.
    if (!device.restore.empty() && !works(device, clip)) restore(clip);
}

void Room::finishChains() {
    // A view is being left under the blocker that one of its chains raised. Its clips end with it, so each of
    // its devices that is between steps gets where it was going at once, and the blocker comes down. Whatever
    // they do on the way happens, except moving to another view: the room is already going to one.
    std::vector<std::pair<Clip*, int>> working;
    for (Clip* clip : scene_.descendants()) {
        const auto worksHere = [&](const Device& device) {
            return clip->answersTo(device.name) && works(device, *clip);
        };
        // A device that goes round and round, such as a blinking light, is let go after a round or two.
        if (placeOf(*clip) == view() && std::ranges::any_of(level_.devices, worksHere))
            working.emplace_back(clip, 2 * clip->frameCount());
    }
    movesHeld_ = true;
    for (bool hurried = true; std::exchange(hurried, false);) {
        for (auto& [clip, turns] : working) {
            if (turns > 0 && clip->hurry()) {
                --turns;
                hurried = true;
            }
        }
    }
    movesHeld_ = false;
    setBlocked(false);
}

void Room::restore(Clip& clip) const {
    int frame = clip.frame();
    for (const Device& device : level_.devices) {
        if (!clip.answersTo(device.name)) continue;
        for (const Device::State& state : device.restore) {
            if (holds(state.once)) frame = state.frame;
        }
    }
    if (frame != clip.frame()) clip.gotoFrame(frame);
}

void Room::runFrame(const Device& device, Clip& clip, int frame) {
    for (const Device::Steps& steps : device.steps) {
        if (frame < steps.first || frame > steps.last) continue;
        clip.after(steps.delay, [&clip, frame] { clip.gotoFrame(frame + 1); });
    }
    for (const Device::Script& rest : device.rests) {
        if (rest.frame != frame) continue;
        setBlocked(false);
        rest.action({*this, clip});
    }
    for (const Device::Script& script : device.frames) {
        if (script.frame == frame) script.action({*this, clip});
    }
}

void Room::hideForGood(const std::string& name) {
    gone_.insert(name);
    for (Clip* clip : scene_.descendants()) {
        if (clip->name() == name) clip->hide();
    }
}

}  // namespace pellix::engine
