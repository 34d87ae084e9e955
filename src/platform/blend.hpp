#pragma once

#include <cstdint>
#include <span>

namespace pellix::platform {

/// Lays a row of a `Bitmap`'s pixels, faded to `alpha`, over as many at `under`.
void blend(std::span<const std::uint32_t> over, std::uint8_t alpha, std::uint32_t* under);

}  // namespace pellix::platform
