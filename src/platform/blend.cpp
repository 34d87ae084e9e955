/*
 * Blends rows of pixels already multiplied by their alpha, four at a time and then one by one for
 * the rest, through the same `blendAtOnce`. The upper pixel is faded first, and the lower one then
 * adds what its alpha leaves.
 */
#include "platform/blend.hpp"

#include <bit>
#include <cstring>

namespace pellix::platform {
namespace {

/// Four pixels, which the processor works on at once.
using Quad [[gnu::vector_size(16)]] = std::uint32_t;
/// The same bits as pairs of channels.
using Pairs [[gnu::vector_size(16)]] = std::uint16_t;

constexpr std::size_t quadLength = sizeof(Quad) / sizeof(std::uint32_t);
constexpr std::uint8_t full = 0xFF;

/// Each channel times its pixel's weight over 255, rounded.
Quad weighed(Quad pixels, Quad weights) {
    // Puts the weight, at most 255, into both halves of its pixel.
    const auto factors = std::bit_cast<Pairs>(weights | weights << 16);
    const auto weigh = [&](Pairs channels) {
        const Pairs product = channels * factors + 0x80;
        // Divides by 255 without a division: 255 * 255 + 128 = 65153, plus 254, shifted by 8, is
        // 255.
        return (product + (product >> 8)) >> 8;
    };
    const auto pairs = std::bit_cast<Pairs>(pixels);
    return std::bit_cast<Quad>(weigh(pairs & full) | weigh(pairs >> 8) << 8);
}

template <std::size_t count>
void blendAtOnce(const std::uint32_t* over, std::uint8_t alpha, std::uint32_t* under) {
    // Zeroed, because a count of one fills only the first pixel.
    Quad top{};
    Quad bottom{};
    std::memcpy(&top, over, count * sizeof *over);
    std::memcpy(&bottom, under, count * sizeof *under);
    if (alpha != full) top = weighed(top, Quad{} + alpha);
    // `~top >> 24` is 255 less the alpha. With colours no greater than their alpha, the sum stays
    // within a byte.
    bottom = top + weighed(bottom, ~top >> 24);
    std::memcpy(under, &bottom, count * sizeof *under);
}

}  // namespace

void blend(std::span<const std::uint32_t> over, std::uint8_t alpha, std::uint32_t* under) {
    std::size_t i = 0;
    for (; i + quadLength <= over.size(); i += quadLength)
        blendAtOnce<quadLength>(&over[i], alpha, under + i);
    for (; i < over.size(); ++i) blendAtOnce<1>(&over[i], alpha, under + i);
}

}  // namespace pellix::platform
