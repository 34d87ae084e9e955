/*
 * Renders SVG fragments into cairo surfaces and converts these to and from WebP. `load` wraps a
 * fragment in the outermost element it lacks, both for measuring and for drawing. A `Raster` fixes
 * its rectangle and pixel size when it is made; drawings and other rasters are then painted onto
 * it, and `extent` and `webp` read the result. Cairo's pixels have their colours multiplied by
 * their opacity, so `webp` has to undo that before encoding. Errors reported by the libraries
 * become `std::runtime_error`.
 */
#include "bake/raster.hpp"

#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace pellix::bake {
namespace {

/// Two stage units are three pixels.
constexpr float grid = 2;
constexpr float webpQuality = 80;
/// Keeps 64 degrees of opacity, which even a soft glow does not show as steps.
constexpr int webpAlphaQuality = 76;
constexpr int webpEffort = 4;
constexpr unsigned alphaShift = 24;
constexpr std::uint32_t channel = 0xFF;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error, which must not be null. The exception copies the message before `owned`
// frees it.
[[noreturn]] void raise(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

/// The inner viewport gives percentages one meaning, whatever the size of the canvas.
Handle load(const std::string& svg, int width, int height, const Transform& transform,
            const char* style = "") {
    // `overflow="visible"` keeps the inner viewport from cutting off what lies beyond 1280 by 720.
    // The group's id is the one `measureSvg` asks for, so the two must change together.
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="700" width=")" +
        std::to_string(width) + R"(" height=")" + std::to_string(height) + R"(">)" + style +
        R"(<g id="whole.drawing" transform=")" + transform.svg() +
        R"("><svg width="1280" height="720" overflow="visible">)" + svg + "</svg></g></svg>";
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) raise(error);
    return handle;
}

// Rounds outwards to even stage units. From 3 to 7 becomes 2 to 8, which is 6 units or exactly 9
// pixels; -3 becomes -4, because `floor` rounds down below zero too.
stage::Rect snapped(const stage::Rect& rect) {
    const float left = std::floor(rect.x / grid) * grid;
    const float top = std::floor(rect.y / grid) * grid;
    return {left, top, std::ceil(rect.right() / grid) * grid - left,
            std::ceil(rect.bottom() / grid) * grid - top};
}

// Divides the colours by the opacity, rounding to nearest: at an opacity of 128, a channel of 64
// becomes (64 * 255 + 64) / 128 = 128. Clear pixels are returned early, which also avoids dividing
// by zero. The `min` stops a channel that exceeds its opacity from spilling into the next one.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> alphaShift;
    if (alpha == 0 || alpha == channel) return pixel;
    std::uint32_t result = alpha << alphaShift;
    for (const unsigned shift : {0U, 8U, 16U}) {
        result |= std::min(channel, (((pixel >> shift) & channel) * channel + alpha / 2) / alpha) << shift;
    }
    return result;
}

}  // namespace

Surface makeSurface(int width, int height) {
    // Cairo reports failure through the surface's status and not by a null pointer, so the status
    // has to be asked for.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("picture too large");
    return surface;
}

Pen makePen(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

Surface decodeWebp(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("not a WebP image");
    }
    Surface surface = makeSurface(config.input.width, config.input.height);
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Premultiplied, with blue in the lowest byte: the layout of `CAIRO_FORMAT_ARGB32` on a
    // little-endian machine. This lets libwebp decode straight into the surface's memory without a
    // second pass.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {cairo_image_surface_get_data(surface.get()), stride,
                            static_cast<std::size_t>(stride) * static_cast<std::size_t>(config.input.height)};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK)
        throw std::runtime_error("damaged WebP image");
    // Cairo has to be told that its pixels were written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The style sheet overrides the attributes that would hide or alter parts of the drawing, so the
// bare shapes are measured. Nothing is painted, so a canvas of one pixel will do; the extent may
// lie far outside it.
stage::Rect measureSvg(const std::string& svg) {
    const Handle handle =
        load(svg, 1, 1, {}, "<style>*{filter:none;opacity:1;mask:none;clip-path:none}</style>");
    // As large as the document itself, so that lengths come out unscaled.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), "#whole.drawing", &viewport, &ink, &outline,
                                            &error)) {
        raise(error);
    }
    const auto convert = [](const RsvgRectangle& r) {
        return stage::Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                           static_cast<float>(r.height)};
    };
    // The ink takes in the width of strokes, and the outline takes in shapes that are not painted.
    return convert(ink) | convert(outline);
}

// The members are initialised in the order of their declaration, and each depends on those before
// it. `lround` takes care of small float errors; the snapped sides are whole numbers of pixels
// already.
Raster::Raster(const stage::Rect& place)
    : place_(snapped(place)),
      width_(static_cast<int>(std::lround(place_.width * pixelsPerUnit))),
      height_(static_cast<int>(std::lround(place_.height * pixelsPerUnit))),
      surface_(makeSurface(width_, height_)) {}

void Raster::drawSvg(const std::string& svg, const Transform& camera) {
    // Read from right to left: the camera places the drawing on the stage, the shift brings this
    // raster's corner to the origin, and the scale turns units into pixels. With the corner at 2,
    // a point at 8 lands on pixel (8 - 2) * 1.5 = 9.
    const Transform toPixels =
        Transform::scale(pixelsPerUnit, pixelsPerUnit) * Transform::shift(-place_.x, -place_.y) * camera;
    const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(load(svg, width_, height_, toPixels).get(), makePen(surface_).get(),
                                     &viewport, &error)) {
        raise(error);
    }
}

// Both places start on even units, so the offset is a whole number of pixels (4 units are 6) and
// nothing is resampled. Painting covers this whole surface, and `other` counts as transparent
// beyond its edges, so an operator such as `CAIRO_OPERATOR_DEST_IN` clears everything outside it.
void Raster::blend(const Raster& other, cairo_operator_t how) {
    const Pen pen = makePen(surface_);
    cairo_set_operator(pen.get(), how);
    cairo_set_source_surface(pen.get(), other.surface_.get(), (other.place_.x - place_.x) * pixelsPerUnit,
                             (other.place_.y - place_.y) * pixelsPerUnit);
    cairo_paint(pen.get());
}

// A new pen's source is opaque black, which `CAIRO_OPERATOR_DEST_OVER` puts beneath what is
// already there.
void Raster::makeOpaque() {
    const Pen pen = makePen(surface_);
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_paint(pen.get());
}

// Treats the rows as one unbroken run, which holds because pixels of four bytes need no padding.
// The span points into the surface and must not outlive it.
std::span<const std::uint32_t> Raster::pixels() const {
    cairo_surface_flush(surface_.get());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
}

stage::Rect Raster::extent(std::uint8_t opacity) const {
    int left = width_;
    int top = height_;
    // `right` and `bottom` lie one past the last pixel that counts, so a `right` still at 0 after
    // the loops means that there was none.
    int right = 0;
    int bottom = 0;
    auto pixel = pixels().begin();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (*pixel++ >> alphaShift < opacity) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    const auto units = [](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    return {place_.x + units(left), place_.y + units(top), units(right - left), units(bottom - top)};
}

std::string Raster::webp() const {
    std::vector<std::uint32_t> argb;
    std::ranges::transform(pixels(), std::back_inserter(argb), unpremultiplied);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, webpQuality) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("libwebp does not match its headers");
    }
    config.method = webpEffort;
    config.alpha_quality = webpAlphaQuality;
    std::string bytes;
    // The picture borrows `argb` and `bytes`, so both have to live until the encoder is done.
    // `WebPPictureFree` leaves the borrowed pixels alone.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width_;
    picture.height = height_;
    picture.argb = argb.data();
    picture.custom_ptr = &bytes;
    // May be called several times with successive chunks, hence the appending; returning 1 tells
    // the encoder to go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(data, data + size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("picture too large for WebP");
    return bytes;
}

}  // namespace pellix::bake
