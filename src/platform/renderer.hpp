#pragma once

#include <functional>
#include <string>

#include "platform/canvas.hpp"
#include "platform/font.hpp"
#include "platform/sprite_cache.hpp"
#include "stage/display_list.hpp"

namespace pellix::platform {

/// Draws display lists, stretching the stage over the whole of a canvas.
///
/// Each image is decoded and brought to its size in the output once, when first needed; a frame is then a
/// few plain copies, which is cheap even without a GPU.
class Renderer {
public:
    /// Told of an image or text that cannot be drawn. The frame is drawn without it.
    using FaultHandler = std::function<void(const std::string&)>;

    Renderer(Canvas& canvas, std::string font, FaultHandler onFault);

    /// Presenting the frame is left to the caller.
    void draw(const stage::DisplayList& strokes);
    /// For when the device has lost its textures.
    void forgetSprites() { sprites_ = SpriteCache(sprites_.capacity()); }

private:
    /// A sprite's pixels before they go to the canvas. Unlike that, they can be made on any thread.
    struct Draft {
        Bitmap bitmap;
        SDL_Rect place;
    };
    using SpritePointer = std::shared_ptr<const Sprite>;

    void fitOutput();
    std::vector<SpritePointer> spritesFor(const stage::DisplayList& strokes);
    SpriteCache::Key keyOf(const stage::Stroke& stroke) const;
    Size sizeOf(const stage::ImageStroke& stroke) const;
    Draft draft(const stage::ImageStroke& stroke) const;
    Draft draft(const stage::TextStroke& stroke);
    Placement place(const stage::Stroke& stroke, const Sprite& sprite) const;
    SDL_Point toPixels(stage::Point point) const;

    Canvas& canvas_;
    Font font_;
    FaultHandler onFault_;
    bool canvasEnlarges_ = canvas_.enlarges();
    Size output_;
    stage::Point scale_;  ///< Pixels to the stage unit.
    SpriteCache sprites_;
    std::vector<SpritePointer> drawn_;  ///< In the last frame.
};

}  // namespace pellix::platform
