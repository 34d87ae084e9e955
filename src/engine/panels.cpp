// Opening and closing a room's close-up panels.

#include <algorithm>

#include "engine/names.hpp"
#include "engine/room.hpp"

namespace pellix::engine {
namespace {

/// A panel's loops run only while it is in sight, so that a room at rest draws nothing.
void runLoops(const stage::Clip& panel, bool running) {
    for (stage::Clip* clip : panel.descendants()) {
        if (!clip->symbol().plays) continue;
        if (running) {
            clip->play();
        } else {
            clip->stop();
        }
    }
}

}  // namespace

void Room::open(const Panel& panel) {
    openPanel_ = &panel;
    refreshBlockers();
    host_.coverOptions(true);
    // The item is being looked at, not used; its empty slot keeps the glow.
    if (!variant().lastingSelection) selection_ = {};
    bar_.picture(panel.item).hide();
    stage::Clip& clip = scene_[panel.name];
    runLoops(clip, true);
    clip.slideTo(panel.shownAt, variant().panelSlide);
}

void Room::close(const Panel& panel) {
    // A panel that is sliding out can still be tapped, by which time another may be open.
    if (openPanel_ != &panel) return;
    openPanel_ = nullptr;
    refreshBlockers();
    host_.coverOptions(false);
    stage::Clip& clip = scene_[panel.name];
    clip.slideTo(variant().panelClosed, variant().panelSlide, [&clip] { runLoops(clip, false); });
    endSelection();
    // The slots go dark, and a panel item's picture with them; any other selected picture keeps its glow.
    bar_.dimSlots();
    if (std::ranges::find(level_.panels, bar_.marked(), &Panel::item) != level_.panels.end()) bar_.mark({});

    panel.onClose({*this, clip});
    spendIfYielded(panel);
    bar_.picture(panel.item).setVisible(bar_.holds(panel.item));
}

void Room::spendIfYielded(const Panel& panel) {
    const auto taken = [this](Item product) {
        return holds(Flag{numbered(variant().takenPrefix, product.number)});
    };
    if (panel.products.empty() || !std::ranges::all_of(panel.products, taken)) return;
    set(panel.spent);
    consume(panel.item);
}

}  // namespace pellix::engine
