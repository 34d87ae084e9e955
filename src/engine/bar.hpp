#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/variant.hpp"
#include "engine/vocabulary.hpp"

namespace pellix::engine {

/// The inventory bar: the items held, packed in the order of taking and shown a page at a time.
class Bar {
public:
    static constexpr int slotsPerPage = 5;

    /// Adds the bar to `scene`, with a picture for each child of the scene `items`.
    Bar(stage::Clip& scene, const stage::Library& library, const Variant& variant, const std::string& items,
        const std::function<void(Item)>& onTap);
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;

    const std::vector<Item>& items() const { return items_; }
    bool holds(Item item) const;
    int page() const { return page_; }
    stage::Clip& picture(Item item) const;

    /// Neither does anything where the item already is, or is not, in the bar.
    void add(Item item);
    void remove(Item item);

    /// Gives an item and its slot the glow, or none.
    void mark(Item item);
    /// The item whose picture glows.
    Item marked() const { return marked_; }
    /// Puts out the slots' glow; the picture keeps its own.
    void dimSlots();

private:
    struct Picture {
        stage::Clip* clip;
        stage::Point offset;
    };
    struct Arrow {
        stage::Clip* button = nullptr;
        stage::Clip* cover = nullptr;

        bool live() const { return !cover->visible(); }
        void setAlpha(float alpha) const;
    };

    void turnTo(int page);
    bool nextPageHoldsAny() const;
    void refresh();

    BarStyle style_;
    stage::Clip& scene_;
    std::vector<stage::Point> homes_;
    std::vector<stage::Clip*> slots_;
    std::map<Item, Picture> pictures_;
    Arrow next_;
    Arrow previous_;
    std::vector<Item> items_;
    Item marked_;
    Item slotMarked_;  ///< The item whose slot glows.
    int page_ = 0;
};

}  // namespace pellix::engine
