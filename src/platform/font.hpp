#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

#include "platform/bitmap.hpp"
#include "platform/sdl.hpp"

namespace pellix::platform {

/// The one typeface of the live text fields.
class Font {
public:
    struct Line {
        Bitmap bitmap;
        int ascent = 0;  ///< From the top of the bitmap down to the baseline.
    };

    explicit Font(std::string bytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Sets a line at `height` pixels to the em. Throws where it would take more than `mostPixels`.
    Line set(const std::string& text, int height, std::uint32_t colour, std::size_t mostPixels);

private:
    std::string bytes_;
    Owned<TTF_Font, TTF_CloseFont> face_;
};

}  // namespace pellix::platform
