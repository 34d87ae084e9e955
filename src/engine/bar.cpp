/*
 * Lays the held items out over a row of slots and shows them a page at a time. Changes to the
 * items, the marks or the page end in `refresh`, which works out places and glows afresh from
 * `items_`, `marked_`, `slotMarked_` and `page_`. The clips are all made in the constructor;
 * turning a page only moves slots and held pictures between their homes and `parking`. Taps on
 * pictures go out through `onTap`, while taps on the arrows stay here and turn the page.
 */
#include "engine/bar.hpp"

#include <algorithm>
#include <charconv>

#include "engine/names.hpp"
#include "stage/stage.hpp"

namespace pellix::engine {
namespace {

constexpr int slotCount = 30;
/// Outside the bar's window.
constexpr stage::Point parking{0.45F, -428.6F};
constexpr float liveAlpha = 1;
constexpr float dimAlpha = 0.5F;
constexpr float brighterDimAlpha = 0.58F;

// Without the prefix, or without digits after it, the result is the empty Item. With the prefix
// "pic", "pic12" gives 12.
Item itemNamed(std::string_view name, std::string_view prefix) {
    Item item;
    if (name.starts_with(prefix)) std::from_chars(name.begin() + prefix.size(), name.end(), item.number);
    return item;
}

}  // namespace

// The cover doubles as the arrow's state: `live` reads its visibility, so both dim alphas count as
// not live.
void Bar::Arrow::setAlpha(float alpha) const {
    button->setAlpha(alpha);
    cover->setVisible(alpha < liveAlpha);
}

Bar::Bar(stage::Clip& scene, const stage::Library& library, const Variant& variant, const std::string& items,
         const std::function<void(Item)>& onTap)
    : style_(variant.bar), scene_(scene) {
    const stage::Clip& frame = scene.add(library.symbol("furniture.bar"), "bar");
    for (int n = 1; n <= slotsPerPage; ++n) homes_.push_back(frame[numbered("home", n)].position());

    // Room::placeOf knows a clip as part of the bar by this name.
    stage::Clip& window = scene.add(library.symbol("furniture.window"), style_.name);
    for (int n = 1; n <= slotCount; ++n) {
        slots_.push_back(&window.add(library.symbol("furniture.slot"), numbered("pos", n)));
    }
    for (const auto& symbol : stage::childrenOf(library.symbol(items))) {
        const Item item = itemNamed(symbol->name, style_.picturePrefix);
        stage::Clip& picture = window.add(symbol);
        picture.setPosition(parking);
        picture.on(variant.tap, [onTap, item] { onTap(item); });
        // The picture's place in its own scene becomes its offset from whichever slot it lands in.
        pictures_.emplace(item, Picture{&picture, symbol->position});
    }

    previous_ = {&scene.add(library.symbol("furniture.previousPage"), style_.previousArrow),
                 &scene.add(library.symbol("furniture.previousPageCover"), style_.previousCover)};
    next_ = {&scene.add(library.symbol("furniture.nextPage"), style_.nextArrow),
             &scene.add(library.symbol("furniture.nextPageCover"), style_.nextCover)};
    previous_.button->on(variant.tap, [this] { turnTo(page_ - 1); });
    next_.button->on(variant.tap, [this] { turnTo(page_ + 1); });
    for (const Arrow& arrow : {previous_, next_}) {
        arrow.setAlpha(style_.brightUntilItems > 0 ? brighterDimAlpha : dimAlpha);
    }
    refresh();
}

bool Bar::holds(Item item) const {
    return std::ranges::find(items_, item) != items_.end();
}

stage::Clip& Bar::picture(Item item) const {
    const auto found = pictures_.find(item);
    return found != pictures_.end() ? *found->second.clip
                                    : scene_[numbered(style_.picturePrefix, item.number)];
}

void Bar::add(Item item) {
    if (holds(item) || picture(item).removed()) return;
    items_.push_back(item);
    // Must come before `refresh`, which may light the arrow: where the limit is 6, the sixth item
    // dims it here and `refresh` then makes it live.
    if (page_ == 0 && std::ssize(items_) == style_.brightUntilItems) next_.setAlpha(dimAlpha);
    refresh();
}

void Bar::remove(Item item) {
    // Later items move up one slot, and the page stays where it is even if that empties it.
    if (std::erase(items_, item) == 0) return;
    picture(item).hide();
    if (marked_ == item) marked_ = {};
    if (slotMarked_ == item) slotMarked_ = {};
    refresh();
}

void Bar::mark(Item item) {
    marked_ = item;
    slotMarked_ = item;
    refresh();
}

void Bar::dimSlots() {
    slotMarked_ = {};
    refresh();
}

void Bar::turnTo(int page) {
    if (page < 0 || page >= style_.pages) return;
    // Worked out before `page_` changes, since only a turn forwards gives the brighter alpha.
    const bool brighter = page > page_ && page >= style_.brightFromPage;
    page_ = page;
    previous_.setAlpha(page_ > 0 ? liveAlpha : dimAlpha);
    next_.setAlpha(brighter ? brighterDimAlpha : dimAlpha);
    refresh();
}

bool Bar::nextPageHoldsAny() const {
    const int slotsSoFar = (page_ + 1) * slotsPerPage;
    // On page 0, five items fill the page and give false; a sixth gives true.
    return page_ + 1 < style_.pages && std::ssize(items_) > slotsSoFar;
}

void Bar::refresh() {
    for (int i = 0; i < slotCount; ++i) {
        // Slot 7 belongs to page 7 / 5 = 1 and takes the home at index 7 % 5 = 2.
        const stage::Point place = i / slotsPerPage == page_ ? homes_[i % slotsPerPage] : parking;
        const Item item = i < std::ssize(items_) ? items_[i] : Item{};
        slots_[i]->setPosition(place);
        slots_[i]->setGlow(item && item == slotMarked_ ? std::optional{style_.slotGlow} : std::nullopt);
        if (!item) continue;
        const Picture& picture = pictures_.at(item);
        picture.clip->setPosition(place + picture.offset);
        picture.clip->setGlow(item == marked_ ? std::optional{style_.pictureGlow} : std::nullopt);
    }
    // Touches the arrow only when its state changes, so that a brighter dim alpha set elsewhere
    // survives.
    if (next_.live() != nextPageHoldsAny()) next_.setAlpha(next_.live() ? dimAlpha : liveAlpha);
}

}  // namespace pellix::engine
