#pragma once

#include <list>
#include <map>
#include <tuple>
#include <variant>

#include "platform/compositor.hpp"
#include "platform/sdl.hpp"
#include "stage/display_list.hpp"

namespace pellix::platform {

/// Something ready to be drawn, in the pixels of the output.
struct Sprite {
    Texture texture;  ///< Null for what could not be made.
    /// The same without alpha, for a sprite with much that is opaque: SDL copies quickly only like to like.
    Texture opaqueTwin;
    SDL_Rect place{};  ///< About the point that it is drawn at.
    std::vector<Patch> patches;
};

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
    std::size_t held_ = 0;
    Entries entries_;  ///< The latest first.
    std::map<Key, Entries::iterator> index_;
};

}  // namespace pellix::platform
