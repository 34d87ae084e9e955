/*
 * Bakes small drawings into a package in a temporary folder and checks what comes out: the images
 * and clips of each view, which views a change repaints, the sheet of views, and the errors for
 * bad drawings. `bake` writes the sources, packs them and reads the package back. The tests then
 * look at it through a real `Stage` and display list, or at the files left in the folder.
 */
#include <gmock/gmock.h>

#include "bake/pack.hpp"
#include "bake/raster.hpp"
#include "bake/sheet.hpp"
#include "bake/sources.hpp"
#include "package/package.hpp"
#include "stage/display_list.hpp"
#include "stage/stage.hpp"
#include "support/temp_folder.hpp"

namespace pellix::bake {
namespace {

using stage::Point;
using stage::Rect;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeTest : public testing::Test {
protected:
    package::Package bake(const std::string& drawing) {
        folder.write("kit/kit.svg", R"(<svg><rect id="tile" width="10" height="10"/></svg>)");
        folder.write("art/room.svg", "<svg>\n" + drawing + "\n</svg>");
        pack({.folders = {folder.path() / "art"},
              .kit = folder.path() / "kit",
              .cache = folder.path() / "cache",
              .output = folder.path() / "out.zip"});
        return package::Package::fromBytes(folder.read("out.zip"));
    }

    // Bakes within one test share its cache and overwrite the same out.zip.
    support::TempFolder folder;
};

// Two views of one room: `whole` shows it at its own size, `near` only the top left quarter of its
// width and height, four times as large. The half-clear green sheet comes last, so it tints both
// the background and the box.
const std::string room = R"x(
    <g id="room">
      <rect width="1120" height="720" fill="#00f"/>
      <g data-name="box" transform="translate(100 50)">
        <rect width="40" height="20" fill="#f00"/>
        <use data-frames="3-" data-name="key" href="#tile" x="10"/>
      </g>
      <use data-name="far" href="#tile" x="900"/>
      <rect data-name="link" data-views="whole" class="area" x="90" y="40" width="99" height="99"/>
      <rect width="1120" height="720" fill="#0f0" opacity=".5"/>
    </g>
    <g data-export="level">
      <view id="whole" viewBox="0 0 1120 720" href="#room"/>
      <view id="near" viewBox="0 0 280 180" href="#room"/>
    </g>)x";

/// The red, green and blue at the middle of a stroke's image.
std::array<int, 3> colourOf(const stage::Stroke& stroke) {
    const Surface image = decodeWebp(std::get<stage::ImageStroke>(stroke.what).image->read());
    // Rows are stepped by the stride, which may exceed width times 4.
    const unsigned char* pixel =
        cairo_image_surface_get_data(image.get()) +
        cairo_image_surface_get_height(image.get()) / 2 * cairo_image_surface_get_stride(image.get()) +
        cairo_image_surface_get_width(image.get()) / 2 * 4;
    // Cairo keeps such a pixel as a native 32-bit integer with blue in the lowest byte, so on a
    // little-endian machine the bytes run blue, green, red.
    return {pixel[2], pixel[1], pixel[0]};
}

auto isNear(int red, int green, int blue) {
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(value - 4), testing::Le(value + 4));
    };
    return testing::ElementsAre(near(red), near(green), near(blue));
}

TEST_F(BakeTest, AViewIsOneBackgroundUnderItsClipsWithTheLightOnBoth) {
    const auto package = bake(room);
    const stage::Stage stage(package.symbol("level"), [](const std::string& fault) { FAIL() << fault; });
    stage::Clip& level = stage.root();
    EXPECT_EQ(level["link"].bounds(), (Rect{90, 40, 99, 99}));

    level.gotoLabel("near");
    EXPECT_FALSE(level.find("link") || level.find("far") || level.find("key"));
    // Taken on frame 1 of the box, where the key is not yet shown, hence one background and one
    // box. Half green over blue gives about (0, 128, 128), over red (128, 128, 0).
    const auto strokes = stage::displayListOf(level);
    ASSERT_EQ(strokes.size(), 2U);
    EXPECT_THAT(colourOf(strokes[0]), isNear(0, 128, 128));
    EXPECT_THAT(colourOf(strokes[1]), isNear(128, 128, 0));

    level["box"].gotoFrame(3);
    EXPECT_EQ(level["box"].bounds(), (Rect{0, 0, 160, 80}));
    // The key's place in `near` is (100 + 10) * 4 = 440 across and 50 * 4 = 200 down.
    EXPECT_EQ(level["key"].toStage({}), (Point{440, 200}));
}

TEST_F(BakeTest, AChangeRepaintsOnlyTheViewsThatSeeIt) {
    const auto notes = [&] {
        return std::distance(std::filesystem::directory_iterator(folder.path() / "cache/notes"), {});
    };
    bake(room);
    const std::string first = folder.read("out.zip");
    const auto before = notes();

    std::string changed = room;
    // Moves `far`, which lies beyond the 280 units that `near` covers, so only `whole` has to be
    // painted anew.
    bake(changed.replace(changed.find("900"), 3, "950"));
    EXPECT_NE(folder.read("out.zip"), first);
    EXPECT_EQ(notes() - before, 2) << "the folder and the one view";
    // Baking the first drawing again must give the same bytes, though the cache has grown
    // meanwhile.
    bake(room);
    EXPECT_EQ(folder.read("out.zip"), first);
}

TEST_F(BakeTest, ASheetHasACellForEachView) {
    bake(room);
    const auto file = folder.path() / "sheet.png";
    writeSheet({.package = folder.path() / "out.zip", .scene = "level", .columns = 1, .output = file});
    const Surface sheet(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // Both views are 14 by 9 and a single column stacks them, so the height is about twice 9/14 of
    // the width.
    EXPECT_NEAR(cairo_image_surface_get_height(sheet.get()),
                2 * cairo_image_surface_get_width(sheet.get()) * 9.0 / 14, 50);
}

TEST_F(BakeTest, ABadDrawingFailsWithItsFileAndLine) {
    const std::pair<const char*, const char*> faults[]{
        {"<rect x=1/>", "attribute"},
        {R"(<use href="#nothing"/>)", "nothing has the id 'nothing'"},
        {R"x(<rect fill="url(#nothing)"/>)x", "nothing has the id 'nothing'"},
        {R"(<rect data-frames="5-2"/>)", "bad frame range"},
        {R"(<rect data-frames="0"/>)", "bad frame range"},
        {R"(<rect data-frames="1,"/>)", "bad frame range"},
        {R"(<rect data-views="attic"/>)", "no view 'attic'"},
        {R"x(<rect transform="turn(3)"/>)x", "bad transform"},
        {R"(<filter id="f"><feDropShadow/></filter>)", "feDropShadow"},
        {R"(<g id="a"/><g id="a"/>)", "is taken"},
        {R"(<g id="a"><use href="#a"/></g>)", "contains itself"},
    };
    for (const auto& [drawing, why] : faults) {
        const std::string scene = std::string("<g data-export=\"scene\">\n") + drawing + "\n</g>";
        EXPECT_THAT([&] { bake(scene); },
                    ThrowsMessage<DrawingError>(testing::AllOf(HasSubstr("room.svg:3: "), HasSubstr(why))))
            << drawing;
    }
}

}  // namespace
}  // namespace pellix::bake
