#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace pellix::platform {

struct Size {
    int width = 0;
    int height = 0;

    std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    auto operator<=>(const Size&) const = default;
};

/// Pixels as 0xAARRGGBB, row by row. Colours are multiplied by their alpha, so that whatever a transparent
/// pixel holds cannot bleed into its neighbours when they are mixed.
struct Bitmap {
    Size size;
    bool opaque = false;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(size.area());
};

/// Reads a WebP, PNG or JPEG image. Throws where it is none of those, or is too large to be meant.
/// Where that saves work, the image comes already shrunk to the size `wanted`.
Bitmap decode(std::string_view bytes, Size wanted);

Bitmap copyOf(SDL_Surface& surface);

/// Averages when it shrinks and interpolates when it enlarges.
Bitmap resized(Bitmap source, Size size);

/// The white blur of a shape, larger than it by `passes` times `radius` on each side.
Bitmap haloOf(const Bitmap& shape, Size radius, int passes, float strength);

/// The pixels with their colours divided by their alpha again, which is how SDL blends them.
std::vector<std::uint32_t> straightPixels(Bitmap bitmap);

}  // namespace pellix::platform
