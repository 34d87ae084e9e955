#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <numeric>
#include <sstream>

#include "platform/bitmap.hpp"
#include "stage/targets.hpp"
#include "support/scripts.hpp"
#include "support/temp_folder.hpp"

namespace pellix::test {
namespace {

/// A swap puzzle, and the line of its room's walkthrough that brings it into view.
struct SwapPicture {
    std::string script;
    std::string opens;
    std::string name;
    int tiles = 0;
    int columns = 0;
};

/// One edge of a tile as it shows, just inside its bevel, from the top or the left.
using Edge = std::vector<std::array<int, 3>>;

struct Tile {
    Edge left, right, top, bottom;
};

/// The colour around a point, evened out over a few pixels so that the grain of the tesserae counts less.
std::array<int, 3> colourAt(const platform::Bitmap& shot, int x, int y) {
    std::array<int, 3> sum{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int row = y + dy, column = x + dx;
            const std::uint32_t pixel =
                shot.pixels.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(shot.size.width) +
                               static_cast<std::size_t>(column));
            sum[0] += static_cast<int>((pixel >> 16U) & 0xffU);
            sum[1] += static_cast<int>((pixel >> 8U) & 0xffU);
            sum[2] += static_cast<int>(pixel & 0xffU);
        }
    }
    for (int& channel : sum) channel /= 9;
    return sum;
}

Tile tileOf(const platform::Bitmap& shot, const stage::Rect& body) {
    const int left = static_cast<int>(body.x), top = static_cast<int>(body.y);
    const int width = static_cast<int>(body.width), height = static_cast<int>(body.height);
    const int inset = std::max(4, width / 24);
    Tile tile;
    for (int along = width / 10; along < width - width / 10; ++along) {
        tile.top.push_back(colourAt(shot, left + along, top + inset));
        tile.bottom.push_back(colourAt(shot, left + along, top + height - 1 - inset));
    }
    for (int along = height / 10; along < height - height / 10; ++along) {
        tile.left.push_back(colourAt(shot, left + inset, top + along));
        tile.right.push_back(colourAt(shot, left + width - 1 - inset, top + along));
    }
    return tile;
}

int differenceOf(const std::array<int, 3>& one, const std::array<int, 3>& other) {
    int difference = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
        difference = std::max(difference, std::abs(one.at(channel) - other.at(channel)));
    return difference;
}

/// Whether a point of one edge finds its colour on the other edge nearby, as a line that crosses the seam
/// at a slant would.
bool runsOn(const Edge& one, const Edge& other, std::size_t at, int slant) {
    constexpr int plain = 60;
    const int length = static_cast<int>(other.size());
    for (int near = std::max(0, static_cast<int>(at) - slant);
         near <= std::min(length - 1, static_cast<int>(at) + slant); ++near) {
        if (differenceOf(one.at(at), other.at(static_cast<std::size_t>(near))) <= plain) return true;
    }
    return false;
}

/// How much of a seam plainly fails to run on: the share of either side that finds no match on the other.
float breakIn(const Edge& one, const Edge& other) {
    const std::size_t length = std::min(one.size(), other.size());
    const int slant = static_cast<int>(length) / 8;
    int broken = 0;
    for (std::size_t at = 0; at < length; ++at) {
        if (!runsOn(one, other, at, slant) || !runsOn(other, one, at, slant)) ++broken;
    }
    return static_cast<float>(broken) / static_cast<float>(length);
}

/// The seams about the places `a` and `b`, as pairs of edges, with the tiles at `order`.
std::vector<std::pair<const Edge*, const Edge*>> seamsAbout(const std::vector<Tile>& tiles,
                                                            const std::vector<int>& order, int columns, int a,
                                                            int b) {
    const int count = static_cast<int>(order.size());
    const auto tile = [&](int at) -> const Tile& { return tiles.at(static_cast<std::size_t>(order.at(at))); };
    std::vector<std::pair<const Edge*, const Edge*>> seams;
    for (const int place : {a, b}) {
        const int column = place % columns;
        if (column > 0) seams.emplace_back(&tile(place - 1).right, &tile(place).left);
        if (column < columns - 1) seams.emplace_back(&tile(place).right, &tile(place + 1).left);
        if (place >= columns) seams.emplace_back(&tile(place - columns).bottom, &tile(place).top);
        if (place + columns < count) seams.emplace_back(&tile(place).bottom, &tile(place + columns).top);
    }
    return seams;
}

/// How much worse the plainest seam about `a` and `b` runs once they trade places than in the finished
/// picture.
float breakOfSwapping(const std::vector<Tile>& tiles, int columns, int a, int b) {
    std::vector<int> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    const auto finished = seamsAbout(tiles, order, columns, a, b);
    std::swap(order.at(static_cast<std::size_t>(a)), order.at(static_cast<std::size_t>(b)));
    const auto swapped = seamsAbout(tiles, order, columns, a, b);
    float worst = 0;
    for (std::size_t seam = 0; seam < swapped.size(); ++seam) {
        worst = std::max(worst, breakIn(*swapped[seam].first, *swapped[seam].second) -
                                    breakIn(*finished[seam].first, *finished[seam].second));
    }
    return worst;
}

class SwapPictures : public testing::TestWithParam<SwapPicture> {};

// Each tile has exactly one place that looks right: wherever two trade places, some seam about them breaks
// plainly where the finished picture runs on.
TEST_P(SwapPictures, NoTwoTilesTradePlacesUnseen) {
    const SwapPicture& puzzle = GetParam();
    drive::Driver driver(gamePackage(), {});
    std::istringstream walkthrough(readScript(puzzle.script));
    std::string script;
    for (std::string line; std::getline(walkthrough, line);) {
        script += line + '\n';
        if (line == puzzle.opens) break;
    }
    ASSERT_TRUE(plays(driver, script + "wait 1000"));

    stage::Clip& root = driver.game().stage().root();
    std::vector<stage::Clip*> pieces;
    for (int place = 1; place <= puzzle.tiles; ++place) {
        stage::Clip* piece = root.find(puzzle.name + ".s" + std::to_string(place));
        ASSERT_TRUE(piece) << place;
        piece->gotoFrame(place);
        pieces.push_back(piece);
    }
    const support::TempFolder folder;
    driver.run("shot " + (folder.path() / "finished.png").string());
    const platform::Bitmap shot = platform::decode(folder.read("finished.png"), {1280, 720});

    std::vector<Tile> tiles;
    const auto targets = stage::targetsOf(root);
    for (const stage::Clip* piece : pieces) {
        const auto target = std::ranges::find(targets, piece, &stage::Target::clip);
        ASSERT_NE(target, targets.end()) << piece->path();
        tiles.push_back(tileOf(shot, target->body));
    }
    for (int a = 0; a < puzzle.tiles; ++a) {
        for (int b = a + 1; b < puzzle.tiles; ++b) {
            EXPECT_GT(breakOfSwapping(tiles, puzzle.columns, a, b), 0.25F)
                << "s" << a + 1 << " and s" << b + 1 << " trade places unseen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, SwapPictures,
                         testing::Values(SwapPicture{"level3", "tap hit8", "puzzlecswap", 16, 4},
                                         SwapPicture{"level5", "tap hit6", "puzzleeswap", 9, 3},
                                         SwapPicture{"level5", "tap hitobj2", "puzzlee2swap", 16, 4},
                                         SwapPicture{"level7", "tap hitstobj4", "vial3", 9, 3}),
                         [](const auto& puzzle) { return puzzle.param.name; });

}  // namespace
}  // namespace pellix::test
