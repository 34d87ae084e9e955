/*
 * Turns the bytes of an image into a bitmap of premultiplied 0xAARRGGBB pixels. decode picks the
 * way by the first bytes: PNG and JPEG have their size checked here and then go through SDL_image
 * and copyOf, while anything else is tried as WebP, which is decoded straight into the bitmap.
 */
#include <SDL_image.h>
#include <webp/decode.h>

#include <bit>

#include "linking/shared_library.hpp"
#include "platform/bitmap.hpp"
#include "platform/sdl.hpp"

namespace pellix::platform {
namespace {

static_assert(std::endian::native == std::endian::little, "0xAARRGGBB is taken to lie as B, G, R, A");

/// A few bytes of image can claim any size, so the size is read and judged before any is decoded.
Size plausible(std::size_t width, std::size_t height) {
    constexpr std::size_t mostPixels = std::size_t{4096} * 4096;
    // Dividing cannot overflow, as multiplying two large sizes could. At a height of 5000 the
    // widest allowed is 3355; the limit is on the area, not on either side.
    if (width == 0 || height == 0 || width > mostPixels / height) {
        throw std::runtime_error("its size is out of range");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) throw std::runtime_error("it is cut short");
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

void checkPngSize(std::string_view bytes) {
    constexpr std::size_t widthAt = 16;
    plausible(bigEndian(bytes, widthAt, 4), bigEndian(bytes, widthAt + 4, 4));
}

void checkJpegSize(std::string_view bytes) {
    constexpr std::size_t baselineFrame = 0xFFC0;
    constexpr std::size_t progressiveFrame = 0xFFC2;
    constexpr std::size_t heightAt = 5;
    std::size_t segment = 2;
    while (bigEndian(bytes, segment, 2) < baselineFrame || bigEndian(bytes, segment, 2) > progressiveFrame) {
        // The length counts its own two bytes but not the marker's, hence the 2: a segment at 2
        // with length 16 leads to 20. Each turn moves on, so data without a frame header ends in
        // bigEndian's exception.
        segment += 2 + bigEndian(bytes, segment + 2, 2);
    }
    plausible(bigEndian(bytes, segment + heightAt + 2, 2), bigEndian(bytes, segment + heightAt, 2));
}

Bitmap decodeWebp(std::string_view bytes, Size wanted) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("it is not a WebP, PNG or JPEG image");
    }
    const Size size = plausible(config.input.width, config.input.height);
    const bool opaque = config.input.has_alpha == 0;
    // The decoder's own shrinking would let the colours of clear pixels bleed.
    const bool shrink = opaque && wanted.width < size.width && wanted.height < size.height;
    // An image that is not shrunk comes out at its own size, so callers must go by the bitmap's
    // size and not by the one they wanted.
    Bitmap bitmap{shrink ? wanted : size, opaque};
    config.options.use_scaling = shrink;
    config.options.scaled_width = wanted.width;
    config.options.scaled_height = wanted.height;
    config.output.colorspace = MODE_bgrA;
    // The decoder writes into the bitmap's own memory, so the stride and size given below must
    // match its pixels exactly.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.width * 4,
                            bitmap.size.area() * 4};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) throw std::runtime_error("it is damaged");
    return bitmap;
}

}  // namespace

Bitmap decode(std::string_view bytes, Size wanted) {
    if (bytes.starts_with("\x89PNG")) {
        checkPngSize(bytes);
    } else if (bytes.starts_with("\xFF\xD8")) {
        checkJpegSize(bytes);
    } else {
        return decodeWebp(bytes, wanted);
    }
    // Only downloaded levels and adverts have such images.
    static const decltype(&IMG_Load_RW) load =
        linking::SharedLibrary("libSDL2_image-2.0.so.0")["IMG_Load_RW"];
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface surface(made(load(stream, 1), "decode it"));
    return copyOf(*surface);
}

Bitmap copyOf(SDL_Surface& surface) {
    constexpr auto format = SDL_PIXELFORMAT_ARGB8888;
    // Palettes and other layouts are brought to one format first. The surface's rows may be padded
    // while the bitmap's are not, hence the two pitches below.
    const Surface converted(made(SDL_ConvertSurfaceFormat(&surface, format, 0), "convert an image"));
    Bitmap bitmap{{surface.w, surface.h}};
    SDL_PremultiplyAlpha(surface.w, surface.h, format, converted->pixels, converted->pitch, format,
                         bitmap.pixels.data(), surface.w * 4);
    return bitmap;
}

}  // namespace pellix::platform
