/*
 * Builds the small steps from which a level's behaviour is put together. Each function returns an
 * Action, a closure that does nothing until it is run with a Cue, which names the room and the
 * clip to act on. Some act at once; others set tap handlers or delays that keep a copy of the cue
 * for later. Changes to items, flags and views go through the room, so these closures hold no game
 * state of their own.
 */
#include "engine/actions.hpp"

#include "engine/names.hpp"
#include "engine/room.hpp"

namespace pellix::engine {
namespace {

// The handler refers to the room and the clip instead of copying the cue, so the room must outlive
// the hotspot's handler.
void armHotspot(Cue cue, std::string_view name, int number) {
    stage::Clip& hotspot = cue[name];
    hotspot.on(cue.room.variant().tap, [&room = cue.room, &hotspot, number] { room.use(hotspot, number); });
}

}  // namespace

// The steps are copied into a vector, because the array behind an initializer list is gone once
// the full expression ends. They run in the order given, all with the same cue.
Action::Action(std::initializer_list<Action> steps)
    : run_([steps = std::vector(steps)](Cue cue) {
          for (const Action& step : steps) step(cue);
      }) {}

Action offers(Item item) {
    return [item](Cue cue) {
        const Variant& variant = cue.room.variant();
        cue[numbered(variant.pickUpPrefix, item.number)].on(variant.tap,
                                                            [cue, item] { cue.room.take(item); });
    };
}

Action offersPiece(std::string_view name) {
    return [name = std::string(name)](Cue cue) {
        cue[name].on(cue.room.variant().tap, [cue, name] { cue.room.takePiece(name); });
    };
}

Action takesItemAt(int hotspot) {
    return
        [hotspot](Cue cue) { armHotspot(cue, numbered(cue.room.variant().hotspotPrefix, hotspot), hotspot); };
}

Action takesItemOn(std::string_view name, int hotspot) {
    return [name = std::string(name), hotspot](Cue cue) { armHotspot(cue, name, hotspot); };
}

// Running this only sets the handler. The inner action runs at each tap, with the cue from the
// time of setting.
Action button(std::string_view name, Action action) {
    return [name = std::string(name), action = std::move(action)](Cue cue) {
        cue[name].on(cue.room.variant().buttonTap, [cue, action] { action(cue); });
    };
}

Action link(std::string_view name, std::string_view view) {
    return button(name, showView(view));
}

// The condition is tested when this action runs, not at the tap, so a link already set stays until
// the action is run again.
Action linkUntil(Condition done, std::string_view name, std::string_view view) {
    return when(std::move(done), hide(name), link(name, view));
}

// An empty view still uses up its number: {"a", "", "b"} sets links on clips 1 and 3 and leaves 2
// alone. Views and prefix are kept as string views, so their text must outlive the action, as a
// literal does.
Action overviewLinks(std::initializer_list<std::string_view> views, std::string_view prefix) {
    return [views = std::vector(views), prefix](Cue cue) {
        int number = 0;
        for (const std::string_view view : views) {
            const std::string name = numbered(prefix, ++number);
            if (!view.empty()) cue[name].on(cue.room.variant().tap, [cue, view] { cue.room.showView(view); });
        }
    };
}

Action set(Flag flag) {
    return [name = std::string(flag.name)](Cue cue) { cue.room.set({name}); };
}

// Keeps the label without copying it, so here and in link() and linkUntil() the view's text must
// outlive the action.
Action showView(std::string_view label) {
    return [label](Cue cue) { cue.room.showView(label); };
}

Action goTo(int frame) {
    return [frame](Cue cue) { cue.clip.gotoFrame(frame); };
}

Action send(std::string_view device, int frame) {
    return [device = std::string(device), frame](Cue cue) { cue[device].gotoFrame(frame); };
}

Action restore(std::string_view device) {
    return [device = std::string(device)](Cue cue) { cue.room.restore(cue[device]); };
}

Action show(std::string_view name) {
    return [name = std::string(name)](Cue cue) { cue[name].show(); };
}

Action hide(std::string_view name) {
    return [name = std::string(name)](Cue cue) { cue[name].hide(); };
}

Action block() {
    return [](Cue cue) { cue.room.block(cue.clip); };
}

Action unblock() {
    return [](Cue cue) { cue.room.setBlocked(false); };
}

Action advert() {
    return [](Cue cue) { cue.room.host().interAdFun(); };
}

Action drop(std::initializer_list<Item> items, Flag done) {
    return [items = std::vector(items), done](Cue cue) {
        cue.room.set(done);
        for (const Item item : items) cue.room.consume(item);
    };
}

Action completeLevel() {
    return [](Cue cue) { cue.room.complete(); };
}

// Tests the condition anew at each run and runs exactly one of the two branches.
Action when(Condition condition, Action action, Action otherwise) {
    return [condition = std::move(condition), action = std::move(action), otherwise = std::move(otherwise)](
               Cue cue) { (cue.room.holds(condition) ? action : otherwise)(cue); };
}

Action unless(Condition condition, Action action) {
    return when(std::move(condition), {}, std::move(action));
}

// The view is noted when the delay begins and copied, since the room may show another by the time
// it ends. room.resume() is given that name together with the action and the cue.
Action after(std::chrono::milliseconds delay, Action action) {
    return [delay, action = std::move(action)](Cue cue) {
        cue.clip.after(delay, [cue, action, from = std::string(cue.room.view())] {
            cue.room.resume(from, action, cue);
        });
    };
}

// Keeps the room but makes its scene the cue's clip, so that goTo(), block() and after() inside
// the action work on the whole scene instead of the clip that ran it.
Action asLevel(Action action) {
    return [action = std::move(action)](Cue cue) { action({cue.room, cue.room.scene()}); };
}

}  // namespace pellix::engine
