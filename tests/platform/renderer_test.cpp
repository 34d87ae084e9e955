/*
 * Draws small display lists through the renderer and reads the pixels back. Each test runs twice,
 * once on a canvas over an SDL surface and once on one that uses textures, and both end up in the
 * same screen surface. square() and encoded() make the images, draw() renders a list and at()
 * samples a point of the stage, while reads and faults record what was loaded and what was
 * reported.
 */
#include "platform/renderer.hpp"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/surface_canvas.hpp"
#include "platform/texture_canvas.hpp"

namespace pellix::platform {
namespace {

using namespace stage;
using namespace std::string_literals;

// Colours are 0xRRGGBB; solid is full opacity in the byte above them.
constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, solid = 0xFF000000;

enum class Way { surface, textures };

class Drawing : public testing::TestWithParam<Way> {
protected:
    static std::string font() {
        std::ostringstream bytes;
        bytes << std::ifstream(PELLIX_FONT, std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::shared_ptr<const Image> encoded(const std::string& bytes) {
        // The comma operator counts the read and then hands out the bytes, so a test can tell how
        // often images were loaded.
        return std::make_shared<Image>(Image{"sample", [this, bytes] { return ++reads, bytes; }});
    }

    /// A square of one colour in a transparent black border.
    std::shared_ptr<const Image> square(int side, std::uint32_t colour, int border = 0) {
        // Zeroes are transparent black and remain as the border. With a side of 30 and a border of
        // 7, rows and columns 7 to 22 are filled.
        std::vector<std::uint32_t> pixels(Size{side, side}.area());
        for (std::ptrdiff_t y = border; y < side - border; ++y) {
            std::fill_n(pixels.begin() + y * side + border, side - 2 * border, solid | colour);
        }
        std::uint8_t* webp = nullptr;
        // On a little-endian machine a 0xAARRGGBB value lies in memory as B, G, R, A, the order
        // this call takes.
        const auto length = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()), side, side,
                                                   side * 4, &webp);
        // The encoder allocates the buffer; the owner frees it after the bytes have been copied
        // into a string.
        const Owned<std::uint8_t, WebPFree> owner(webp);
        return encoded({webp, webp + length});
    }

    static Stroke placed(std::shared_ptr<const Image> image, Rect place, float alpha = 1,
                         Rect aperture = stageRect) {
        return {ImageStroke{std::move(image), place}, alpha, aperture};
    }

    void draw(const DisplayList& strokes) {
        renderer.draw(strokes);
        // SDL may hold drawing commands back, so they are flushed before at() reads the pixels.
        SDL_RenderFlush(target.get());
    }

    /// The colour at a point of the stage.
    std::uint32_t at(int x, int y) const {
        // The screen is 1920 wide and the stage 1280, so stage x 1260 is column 1890. The mask
        // drops the byte above the colour.
        return static_cast<const std::uint32_t*>(
                   screen->pixels)[y * screen->h / 720 * screen->w + x * screen->w / 1280] &
               white;
    }

    std::atomic<int> reads = 0;
    std::vector<std::string> faults;
    // Not the stage's shape, so that each test also sees it stretched.
    Surface screen{SDL_CreateRGBSurfaceWithFormat(0, 1920, 720, 0, SDL_PIXELFORMAT_RGB888)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateSoftwareRenderer(screen.get())};
    SurfaceCanvas surface{[this] { return screen.get(); }};
    TextureCanvas textures{*target};
    // Declared last, so that it is destroyed before the canvases and the list of faults it refers
    // to.
    Renderer renderer{GetParam() == Way::surface ? static_cast<Canvas&>(surface) : textures, font(),
                      [this](const std::string& fault) { faults.push_back(fault); }};
};

INSTANTIATE_TEST_SUITE_P(On, Drawing, testing::Values(Way::surface, Way::textures),
                         [](const auto& way) { return way.param == Way::surface ? "Surface" : "Textures"; });

TEST_P(Drawing, PlacesFadesAndClipsImages) {
    const auto tile = square(30, red);
    // The third tile's aperture begins at x 210, which cuts off its left half.
    draw({placed(tile, {1260, 700, 20, 20}), placed(tile, {100, 100, 20, 20}, 0.5),
          placed(tile, {200, 100, 20, 20}, 1, {210, 0, 100, 720})});
    EXPECT_EQ(at(1259, 719), black);
    EXPECT_EQ(at(1260, 700), red);
    EXPECT_EQ(at(1279, 719), red);
    EXPECT_NEAR(at(110, 110) >> 16U, 128, 2);
    EXPECT_EQ(at(209, 110), black);
    EXPECT_EQ(at(210, 110), red);
}

TEST_P(Drawing, OnlyWhatIsOpaqueHidesWhatLiesUnderIt) {
    const auto panel = square(300, white, 30);
    // Fills the stage with white first, so that a frame which did not start from black would show
    // it at (1100, 150).
    draw({placed(square(3, white), stageRect)});
    // None of the panels may count as hiding all the red beneath it: the first has a transparent
    // border, the second is half faded and the third is cut off at y 150.
    draw({placed(square(3, red), {0, 0, 1000, 720}), placed(panel, {0, 0, 300, 300}),
          placed(panel, {300, 0, 300, 300}, 0.5), placed(panel, {600, 0, 300, 300}, 1, {0, 0, 1280, 150})});
    EXPECT_EQ(at(150, 150), white);
    EXPECT_EQ(at(150, 280), red);
    EXPECT_GE(at(450, 150) >> 16U, 250U);
    // Half-faded white over red keeps red near 255 and brings blue to about 128.
    EXPECT_NEAR(at(450, 150) & 0xFFU, 128, 2);
    EXPECT_EQ(at(750, 140), white);
    EXPECT_EQ(at(750, 160), red);
    EXPECT_EQ(at(1100, 150), black);
}

TEST_P(Drawing, ScalingLeavesNoDarkFringe) {
    // The border is black under its transparency. If scaling mixed that black into the edges, they
    // would show dark on the white ground, so the sprite is drawn both smaller and larger than its
    // 30 pixels.
    const auto sprite = square(30, white, 7);
    draw({placed(square(30, white), stageRect), placed(sprite, {0, 0, 14, 20}),
          placed(sprite, {20, 0, 70, 70})});
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 70; ++y) ASSERT_GE(at(x, y) & 0xFFU, 250U) << x << ',' << y;
    }
}

TEST_P(Drawing, AHaloSurroundsTheShapeEvenly) {
    draw({{ImageStroke{square(60, red), {100, 100, 40, 40}, Glow{8, 2, 2}}, 1, stageRect}});
    EXPECT_EQ(at(120, 120), white);
    EXPECT_GT(at(120, 96), black);
    EXPECT_LT(at(120, 96), white);
    // The image covers rows 100 to 139, so 96 and 143 are both the fourth row outside it.
    EXPECT_EQ(at(120, 96), at(120, 143));
    EXPECT_EQ(at(120, 90), black);
}

TEST_P(Drawing, TextStandsOnItsAnchor) {
    // Left and right alignment put the middle of the letters 26 to either side of the anchor at x
    // 600, which makes them about 52 wide.
    for (const auto& [align, middle] :
         {std::pair{Align::left, 626.F}, {Align::centre, 600.F}, {Align::right, 574.F}}) {
        draw({{TextStroke{"HH", {36, red, align}, {600, 300}}, 1, stageRect}});
        Rect ink;
        for (int x = 500; x < 700; ++x) {
            for (int y = 200; y < 400; ++y) {
                // Counting pure red alone leaves out the blended edges of the letters.
                if (at(x, y) == red) ink = ink | Rect{static_cast<float>(x), static_cast<float>(y), 1, 1};
            }
        }
        EXPECT_NEAR(ink.centre().x, middle, 2);
        EXPECT_NEAR(ink.bottom(), 300, 1);
    }
}

TEST_P(Drawing, KeepsWhatIsInUseAndLetsGoOfTheRest) {
    const auto first = square(3, red);
    const auto bar = square(3, white);
    const int views = 12;
    draw({placed(first, stageRect)});
    for (int view = 0; view < views; ++view) {
        draw(
            {placed(square(3, red), stageRect), placed(bar, {static_cast<float>(view) * 1.3F, 0, 161, 720})});
    }
    // One read for first, one for each view's new square and one for bar, although bar is drawn at
    // twelve different places.
    EXPECT_EQ(reads, 1 + views + 1);
    // The test's own pointer is the last one, so the renderer has let go of the image.
    EXPECT_EQ(first.use_count(), 1);
}

TEST_P(Drawing, WhatCannotBeDrawnIsToldOnceAndLeftOut) {
    const Rect place{0, 0, 20, 20};
    // The s suffix keeps the bytes that follow a zero in a literal. The last two strokes have
    // valid content but are far too large to draw.
    const DisplayList broken{
        placed(encoded(""), place),
        placed(encoded(square(30, red)->read().substr(0, 30)), place),
        placed(encoded("RIFF\x16\0\0\0WEBPVP8L\x0A\0\0\0\x2F\xFF\xFF\xFF\x0F\0\0\0\0\0"s), place),
        placed(encoded("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x70\0\0\0\x70\0"s), place),
        placed(encoded("\xFF\xD8\xFF\xC0\0\x11\x08\x70\0\x70\0"s), place),
        placed(encoded("\xFF\xD8\xFF\xE0\xFF\xFF"s), place),
        placed(square(3, red), {0, 0, 100'000, 100'000}),
        {TextStroke{std::string(900, 'W'), {400, red}, {0, 100}}, 1, stageRect},
    };
    draw(broken);
    // The second drawing must add no faults: eight strokes give eight, not sixteen.
    draw(broken);
    EXPECT_EQ(faults.size(), broken.size());
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr("out of range")).Times(4));
    EXPECT_EQ(at(10, 10), black);
}

}  // namespace
}  // namespace pellix::platform
