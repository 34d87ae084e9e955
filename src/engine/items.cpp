// Taking, selecting and using a room's items.

#include <algorithm>

#include "engine/names.hpp"
#include "engine/room.hpp"
#include "stage/stage.hpp"

namespace pellix::engine {

// The flag is set before the panels are looked at, because `spendIfYielded` tests it. The bar
// comes last, so a panel's item that is used up here has already given up its slot, and the
// pick-up effects run before the bar holds the new item.
void Room::take(Item item) {
    hideForGood(numbered(variant().pickUpPrefix, item.number));
    set({numbered(variant().takenPrefix, item.number)});
    if (variant().productSpendsAtOnce) {
        for (const Panel& panel : level_.panels) spendIfYielded(panel);
    }
    for (const PickUpEffect& effect : level_.pickUpEffects) {
        if (effect.item == item) effect.action({*this, scene_});
    }
    bar_.add(item);
}

void Room::takePiece(std::string_view name) {
    for (const CountedItem& counted : level_.countedItems) {
        const auto piece = std::ranges::find(counted.pieces, name, &CountedItem::Piece::name);
        if (piece == counted.pieces.end()) continue;
        hideForGood(piece->name);
        set({piece->flag});
        const auto taken = [this](const CountedItem::Piece& each) { return gone_.contains(each.name); };
        // `hideForGood` has already put this piece in `gone_`, so the last of three finds all
        // three there.
        if (std::ranges::all_of(counted.pieces, taken)) set(counted.allIn);
        setCount(counted, count(counted.item) + 1);
        bar_.add(counted.item);
        return;
    }
    scene_.stage().fault("'" + std::string(name) + "' is a piece of no counted item");
}

int Room::count(Item item) const {
    const auto found = counts_.find(item);
    return found == counts_.end() ? 0 : found->second;
}

void Room::setCount(const CountedItem& counted, int count) {
    counts_[counted.item] = count;
    if (!counted.countText.empty())
        bar_.picture(counted.item)[counted.countText].setText(std::to_string(count));
}

void Room::spend(Item item) {
    const auto counted = std::ranges::find(level_.countedItems, item, &CountedItem::item);
    if (counted != level_.countedItems.end()) setCount(*counted, count(item) - 1);
    // An ordinary item has no count and reads as 0, so it goes at once. A counted item with 3
    // pieces drops to 2 and stays.
    if (count(item) <= 0) consume(item);
}

void Room::consume(Item item) {
    bar_.remove(item);
    // `remove` puts out the slot glow of its own item only; this puts out any other as well.
    if (variant().removalDimsSlots) bar_.dimSlots();
    if (selection_ == item && !variant().lastingSelection) selection_ = {};
}

void Room::select(Item item) {
    selection_ = item;
    bar_.mark(item);
    const auto panel = std::ranges::find(level_.panels, item, &Panel::item);
    // While one panel is open, another panel's item is merely selected.
    if (panel != level_.panels.end() && !openPanel_ && holds(panel->gate)) open(*panel);
}

void Room::endSelection() {
    if (variant().lastingSelection) return;
    selection_ = {};
    bar_.mark({});
}

void Room::use(const stage::Clip& hotspot, int number) {
    const std::string_view place = placeOf(hotspot);
    // A hotspot outside the current view counts only if it lies in the panel that is open now.
    const bool slidingAway = place != view() && (!openPanel_ || openPanel_->name != place);
    if (!selection_ || slidingAway) return;
    // Copied, because a rule's effects may clear `selection_` while the loop still needs the item.
    const Item item = selection_;
    for (const Rule& rule : level_.rules) {
        // Each rule is tested after the earlier ones have acted, so a flag they set or an item
        // they used up can rule it out.
        if (applies(rule, item, number)) apply(rule, item);
    }
    endSelection();
}

bool Room::applies(const Rule& rule, Item item, int hotspot) const {
    // A rule with a view ignores the hotspot's number.
    const bool here = rule.view.empty() ? rule.hotspot == hotspot : rule.view == view();
    return here && (item == rule.item || item == rule.orItem) && bar_.holds(item) && holds(rule.gate) &&
           !holds(rule.sets);
}

void Room::apply(const Rule& rule, Item item) {
    const Cue cue{*this, scene_};
    set(rule.sets);
    // Hotspot 4 sets "use4". This does not stop the rule from firing again, as `applies` looks
    // only at `sets`.
    if (rule.sets.name.empty() && rule.hotspot != 0) set({numbered("use", rule.hotspot)});
    stage::Clip* device = rule.sends.device.empty() ? nullptr : &cue[rule.sends.device];
    // Before the device moves, since the frame that it reaches may lift the blocker again.
    if (rule.blocks) block(device ? *device : scene_);
    if (device) device->gotoFrame(rule.sends.frame == nextFrame ? device->frame() + 1 : rule.sends.frame);
    // Must come before `spend`: the count still includes the piece in use, so 1 means the last
    // one, and an ordinary item reads 0.
    if (rule.hidesHotspot && count(item) <= 1) hideForGood(numbered(variant().hotspotPrefix, rule.hotspot));
    rule.then(cue);
    if (!rule.keepsItem) spend(item);
    if (rule.advert) host_.interAdFun();
}

}  // namespace pellix::engine
