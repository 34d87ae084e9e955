/*
 * Loads one font from memory and renders single lines with it, measuring each before any pixels
 * are made.
 */
#include "platform/font.hpp"

namespace pellix::platform {

Font::Font(std::string bytes) : bytes_(std::move(bytes)) {
    if (TTF_Init() != 0) throwSdlError("start the font engine");
    // The stream reads from bytes_ without copying it, so bytes_ must stay unchanged for as long
    // as face_ is open.
    face_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, 1));
    if (!face_) {
        // The destructor does not run when a constructor throws.
        TTF_Quit();
        throwSdlError("read the font");
    }
    TTF_SetFontHinting(face_.get(), TTF_HINTING_LIGHT);
}

Font::~Font() {
    // The face must be closed while the font engine is still running.
    face_.reset();
    TTF_Quit();
}

Font::Line Font::set(const std::string& text, int height, std::uint32_t colour, std::size_t mostPixels) {
    constexpr std::size_t longestLine = 1000;
    Size size;
    if (text.size() > longestLine || TTF_SetFontSize(face_.get(), height) != 0 ||
        TTF_SizeUTF8(face_.get(), text.c_str(), &size.width, &size.height) != 0 || size.area() > mostPixels) {
        throw std::runtime_error("its size is out of range");
    }
    const SDL_Color ink{static_cast<Uint8>(colour >> 16U), static_cast<Uint8>(colour >> 8U),
                        static_cast<Uint8>(colour), SDL_ALPHA_OPAQUE};
    const Surface surface(made(TTF_RenderUTF8_Blended(face_.get(), text.c_str(), ink), "set it"));
    return {copyOf(*surface), TTF_FontAscent(face_.get())};
}

}  // namespace pellix::platform
