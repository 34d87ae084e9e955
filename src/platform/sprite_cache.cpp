/*
 * Evicts by least recent use: a list holds the sprites in order of use, and a map leads from each
 * key to its list node.
 */
#include "platform/sprite_cache.hpp"

namespace pellix::platform {
namespace {

/// Even an empty sprite counts for something, or their number would have no bound.
std::size_t costOf(const Sprite& sprite) {
    constexpr std::size_t overhead = 1024;
    return overhead + Size{sprite.place.w, sprite.place.h}.area();
}

}  // namespace

std::shared_ptr<const Sprite> SpriteCache::find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing moves the node without invalidating its iterator, so the index stays right.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

std::shared_ptr<const Sprite> SpriteCache::add(Key key, Sprite sprite) {
    held_ += costOf(sprite);
    // A sprite larger than the whole capacity empties the cache and is still kept, alone.
    while (held_ > capacity_ && !entries_.empty()) {
        held_ -= costOf(*entries_.back().second);
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(key, std::make_shared<Sprite>(std::move(sprite)));
    index_.emplace(std::move(key), entries_.begin());
    return entries_.front().second;
}

}  // namespace pellix::platform
