/*
 * Declares a bounded cache of finished sprites, found by what they were made from. An image key
 * shares ownership of its image, so the address it is compared by cannot pass to another image
 * meanwhile.
 */
#pragma once

#include <list>
#include <map>
#include <tuple>
#include <variant>

#include "platform/canvas.hpp"
#include "stage/display_list.hpp"

namespace pellix::platform {

/// Keeps the sprites drawn most lately, up to a number of pixels.
class SpriteCache {
public:
    using ImageKey = std::tuple<std::shared_ptr<const stage::Image>, Size, std::optional<stage::Glow>>;
    using TextKey = std::tuple<std::string, float, std::uint32_t, stage::Align>;
    using Key = std::variant<ImageKey, TextKey>;

    explicit SpriteCache(std::size_t capacity = 0) : capacity_(capacity) {}

    std::shared_ptr<const Sprite> find(const Key& key);
    std::shared_ptr<const Sprite> add(Key key, Sprite sprite);

    std::size_t capacity() const { return capacity_; }

private:
    using Entries = std::list<std::pair<Key, std::shared_ptr<const Sprite>>>;

    std::size_t capacity_;
    // The summed cost of the entries, kept in step by `add`.
    std::size_t held_ = 0;
    Entries entries_;  ///< The latest first.
    // List iterators survive changes to other nodes, so they can be stored.
    std::map<Key, Entries::iterator> index_;
};

}  // namespace pellix::platform
