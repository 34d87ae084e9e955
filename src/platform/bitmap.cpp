/*
 * Resizes, blurs and converts pixels held in memory. `resized` builds a `Filter` for each
 * direction, mixes source rows into one line and then mixes the columns of that line. `haloOf`
 * spreads a shape's alpha by repeated box blurs, and `straightPixels` undoes the multiplication by
 * alpha. Resizing and dividing work on widened pixels, whose sixteen-bit channels must not
 * overflow into one another.
 */
#include "platform/bitmap.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace pellix::platform {
namespace {

constexpr std::uint32_t full = 0xFF;
constexpr unsigned alphaShift = 24;

/// A pixel's four channels in sixteen bits each, so that one multiplication weighs them all.
using Wide = std::uint64_t;
constexpr Wide channelMask = 0x00FF'00FF'00FF'00FF;
constexpr Wide roundingHalf = 0x0080'0080'0080'0080;
constexpr unsigned weightBits = 8;
constexpr unsigned foldShift = 24;

Wide widen(std::uint32_t pixel) {
    constexpr Wide blueAndRed = 0x00FF'00FF;
    // 0x11223344 becomes 0x0011'0033'0022'0044: alpha, green, red, blue.
    return (pixel & blueAndRed) | ((pixel & ~blueAndRed) << foldShift);
}

std::uint32_t narrow(Wide wide) {
    // Needs channels of at most 255, or they would run into each other.
    return static_cast<std::uint32_t>(wide | (wide >> foldShift));
}

Wide mean(Wide weightedSum) {
    // With weights that add up to 256, a channel reaches at most 255 * 256 + 128 = 65408, which
    // still fits sixteen bits.
    return ((weightedSum + roundingHalf) >> weightBits) & channelMask;
}

/// For each pixel of a resized line, the shares that it takes of `taps` neighbouring source pixels.
struct Filter {
    std::size_t taps = 0;
    std::vector<std::size_t> firsts;
    std::vector<Wide> weights;

    Filter(int from, int to) {
        const double step = static_cast<double>(from) / to;
        // At least one source pixel wide, so that enlarging mixes neighbours. From 2 pixels to 4,
        // the second result starts at 0.25 and takes 192 and 64 parts of 256.
        const double reach = std::max(step, 1.0);
        const auto startOf = [&](int i) {
            return std::clamp((i + 0.5) * step - reach / 2, 0.0, from - reach);
        };
        for (int i = 0; i < to; ++i) {
            const double covered = std::ceil(startOf(i) + reach) - std::floor(startOf(i));
            taps = std::max(taps, static_cast<std::size_t>(std::min<double>(covered, from)));
        }
        for (int i = 0; i < to; ++i) {
            const double start = startOf(i);
            // Near the end the window is moved back so that all its taps lie within the source;
            // those outside the reach get a weight of 0.
            const auto first =
                std::min(static_cast<std::size_t>(start), static_cast<std::size_t>(from) - taps);
            // Rounding the running total, not each share, makes the shares add up exactly.
            const auto shareBefore = [&](std::size_t pixel) {
                const double part = std::clamp((static_cast<double>(pixel) - start) / reach, 0.0, 1.0);
                // Thirds give totals of 85, 171 and 256, hence shares of 85, 86 and 85.
                return static_cast<Wide>(std::lround(part * (1U << weightBits)));
            };
            firsts.push_back(first);
            for (auto pixel = first; pixel < first + taps; ++pixel) {
                weights.push_back(shareBefore(pixel + 1) - shareBefore(pixel));
            }
        }
    }
};

/// Blurs each row with a box and returns the rows as columns, so that two calls blur both ways.
std::vector<float> blurredAndTurned(const std::vector<float>& values, int width, int radius) {
    const int height = static_cast<int>(values.size()) / width;
    const auto at = [](int index) { return static_cast<std::size_t>(index); };
    std::vector<float> turned(values.size());
    for (int y = 0; y < height; ++y) {
        const auto value = [&](int x) { return x >= 0 && x < width ? values[at(y * width + x)] : 0.F; };
        float sum = 0;
        // Starts early to fill the running sum, which then gains one value and loses one at each
        // step, whatever the radius.
        for (int x = -radius; x < width; ++x) {
            sum += value(x + radius) - value(x - radius - 1);
            if (x >= 0) turned[at(x * height + y)] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return turned;
}

}  // namespace

Bitmap resized(Bitmap source, Size size) {
    if (source.size == size) return source;
    const Filter across(source.size.width, size.width);
    const Filter down(source.size.height, size.height);
    Bitmap result{size, source.opaque};
    std::vector<Wide> line(static_cast<std::size_t>(source.size.width));
    std::uint32_t* out = result.pixels.data();
    const Wide* rowWeight = down.weights.data();
    for (const std::size_t firstRow : down.firsts) {
        std::fill(line.begin(), line.end(), 0);
        const std::uint32_t* in = &source.pixels[firstRow * line.size()];
        for (std::size_t tap = 0; tap < down.taps; ++tap) {
            const Wide weight = *rowWeight++;
            for (Wide& sum : line) sum += widen(*in++) * weight;
        }
        const Wide* weight = across.weights.data();
        for (const std::size_t first : across.firsts) {
            // The columns are brought back to 255 or less before they are weighed a second time.
            Wide sum = 0;
            for (const Wide column : std::span(&line[first], across.taps)) sum += mean(column) * *weight++;
            *out++ = narrow(mean(sum));
        }
    }
    return result;
}

Bitmap haloOf(const Bitmap& shape, Size radius, int passes, float strength) {
    // Each pass spreads the shape by one radius, so this margin holds the whole blur: radius 2 and
    // 3 passes add 6 on each side.
    const Size margin{radius.width * passes, radius.height * passes};
    Bitmap halo{{shape.size.width + 2 * margin.width, shape.size.height + 2 * margin.height}};
    std::vector<float> opacity(halo.size.area());
    auto pixel = shape.pixels.begin();
    for (std::ptrdiff_t y = 0; y < shape.size.height; ++y) {
        std::generate_n(opacity.begin() + (y + margin.height) * halo.size.width + margin.width,
                        shape.size.width, [&] { return static_cast<float>(*pixel++ >> alphaShift); });
    }
    for (int pass = 0; pass < passes; ++pass) {
        // The inner call leaves columns as rows, so the outer one takes the height as its width
        // and turns them back.
        opacity = blurredAndTurned(blurredAndTurned(opacity, halo.size.width, radius.width), halo.size.height,
                                   radius.height);
    }
    std::transform(opacity.begin(), opacity.end(), halo.pixels.begin(), [&](float value) {
        constexpr std::uint32_t everyChannel = 0x01010101;
        // The same value in all four channels is white multiplied by its alpha. The clamp keeps it
        // from spilling into the next channel.
        return static_cast<std::uint32_t>(std::clamp<float>(value * strength, 0, full)) * everyChannel;
    });
    return halo;
}

std::vector<std::uint32_t> straightPixels(Bitmap bitmap) {
    if (bitmap.opaque) return std::move(bitmap.pixels);
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> alphaShift;
        // Full alpha leaves nothing to divide, and an alpha of 0 cannot be divided by.
        if (alpha == 0 || alpha == full) continue;
        // Alpha 128 gives the factor 510, and a colour of 64 becomes 128. Colours no greater than
        // their alpha cannot overflow.
        const Wide colours = mean(widen(pixel) * ((full << weightBits) / alpha));
        // The factor was applied to alpha as well, so the original is put back.
        pixel = (narrow(colours) & ~(full << alphaShift)) | (alpha << alphaShift);
    }
    return std::move(bitmap.pixels);
}

}  // namespace pellix::platform
