/*
 * Compares the tables of each built-in level with the art in the game package, then opens each
 * view in a running game. Views are matched against the labels of the level's scene, while devices
 * and item pictures are looked up by clip name and must have enough frames for what the tables ask
 * of them. Both searches take the largest frame count found, so one good clip is enough for a name
 * to pass.
 */
#include <algorithm>

#include "engine/names.hpp"
#include "levels/catalogue.hpp"
#include "support/scripts.hpp"

namespace pellix::test {
namespace {

/// The most frames of any clip in a room's art that has the last name of `path`; 0 where there is none.
int framesDrawn(const std::shared_ptr<const stage::Symbol>& symbol, std::string_view path) {
    int frames = 0;
    for (const auto& child : stage::childrenOf(symbol)) {
        if (child->name == path.substr(path.rfind('.') + 1)) frames = std::max(frames, child->frameCount);
        frames = std::max(frames, framesDrawn(child, path));
    }
    return frames;
}

// Looks through the level's scene, its items and its panels, since a named clip may be drawn in
// any of them.
int framesDrawn(const engine::Level& level, std::string_view path) {
    int frames = 0;
    for (const char* scene : {"", ".items", ".panels"}) {
        frames = std::max(frames, framesDrawn(gamePackage().symbol(level.className() + scene), path));
    }
    return frames;
}

// Starts from 1, so that a device which names no frame must still be drawn. A step range counts
// one frame past its `last`, as a range ending at 4 needs frame 5 to arrive at.
int lastFrameNamed(const engine::Device& device) {
    int last = 1;
    for (const auto& steps : device.steps) last = std::max(last, steps.last + 1);
    for (const auto& scripts : {device.rests, device.frames}) {
        for (const auto& script : scripts) last = std::max(last, script.frame);
    }
    return last;
}

// What a table's actions name is checked as they run, in the walkthroughs. These are the names that would
// otherwise just fail to match.
TEST(Names, EveryRowOfEveryRoomIsDrawn) {
    for (const engine::Level& level : levels::builtInLevels()) {
        SCOPED_TRACE(level.className());
        // The labels are read through this pointer, so a missing scene ends the whole test, later
        // levels included.
        const auto scene = gamePackage().symbol(level.className());
        ASSERT_TRUE(scene);
        EXPECT_TRUE(gamePackage().symbol(level.className() + ".picture"));
        EXPECT_EQ(scene->labels.size(), level.views.size());
        const auto isView = [&](std::string_view label) { return scene->labels.contains(label); };

        // With the equal counts above, this also shows up a scene label that has no view, as long
        // as no two views share a label.
        for (const engine::View& view : level.views) {
            EXPECT_TRUE(isView(view.label) && (view.back.empty() || isView(view.back))) << view.label;
        }
        for (const engine::Device& device : level.devices) {
            EXPECT_GE(framesDrawn(level, device.name), lastFrameNamed(device)) << device.name;
            for (const std::string_view place : device.worksIn) {
                EXPECT_TRUE(isView(place) ||
                            std::ranges::count(level.panels, place, &engine::Panel::name) == 1)
                    << place;
            }
        }
        for (const engine::Rule& rule : level.rules) {
            EXPECT_TRUE(rule.view.empty() || isView(rule.view)) << rule.view;
            EXPECT_GT(framesDrawn(level, engine::numbered(level.variant.bar.picturePrefix, rule.item.number)),
                      0)
                << "item " << rule.item.number;
            // A rule may send nothing to a device. For one that does, the minimum of 1 matters:
            // with frame 0, a device that is drawn nowhere would pass as 0 >= 0.
            if (rule.sends.device.empty()) continue;
            EXPECT_GE(framesDrawn(level, rule.sends.device), std::max(rule.sends.frame, 1))
                << rule.sends.device;
        }
    }
}

// One driver goes through all the views of a level, so each view opens on whatever state the views
// before it left behind.
TEST(Names, EveryViewSetsItselfUp) {
    for (const engine::Level& level : levels::builtInLevels()) {
        drive::Driver driver(gamePackage(), {});
        driver.level(level.number);
        for (const engine::View& view : level.views) {
            driver.room()->showView(view.label);
            EXPECT_TRUE(plays(driver, "wait 400")) << level.className() << ' ' << view.label;
        }
    }
}

}  // namespace
}  // namespace pellix::test
