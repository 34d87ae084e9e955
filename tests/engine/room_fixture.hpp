/*
 * Sets up a small room for engine tests and plays the part of what surrounds it. The fixture is
 * the room's host, recording most of its calls, and also the stage library, which builds the
 * level's symbols from the test's own data and takes others from the game package. A test fills in
 * level and scene, calls start(), acts through tap() or room, moves time on with stage.advance(),
 * and then looks at clips, flags and calls.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/devices.hpp"
#include "engine/actions.hpp"
#include "engine/names.hpp"
#include "engine/room.hpp"
#include "stage/targets.hpp"
#include "support/scripts.hpp"
#include "support/symbols.hpp"

namespace pellix::test {

using namespace std::chrono_literals;
using namespace engine;

/// A bare room, level 9, in the real furniture. Its views are "bg1", "s1" and a bare close-up of that, "s2";
/// a test adds what else it needs.
class RoomTest : public testing::Test, public Host, public stage::Library {
protected:
    static constexpr int itemCount = 24;

    /// Lays a clip out in view "s1", clear of all the others.
    void draw(stage::Symbol symbol) {
        // The number of layers so far gives the row: the first clip lies at y 0, the second at
        // 100.
        symbol.position = {120, 100.0F * static_cast<float>(scene.layers.size())};
        // Frame 2 of the scene is the one labelled "s1".
        scene.layers.push_back(child(std::move(symbol), {{2, 2}}));
    }

    static stage::Symbol square(std::string name, int column = 0, int frames = 1) {
        return box(std::move(name), {100.0F * static_cast<float>(column), 0, 90, 90}, frames);
    }

    /// Starts the level and goes to "s1".
    void start(Action setUp = {}) {
        level.views = {{.label = "bg1"},
                       {.label = "s1", .back = "bg1", .setUp = std::move(setUp)},
                       {.label = "s2", .back = "s1"}};
        // The fixed seed gives the room the same random numbers on each run.
        room = Room::open(stage.root(), level, *this, {*this, microphone, nature::seededRandom(1)})
                   .attached<Room>();
        room->showView("s1");
    }

    stage::Clip& clip(std::string_view name) const { return stage.root()[name]; }

    // Goes through the stage by position, so a cover lying over the clip takes the tap, as it
    // would for a player. The point is worked out once, so the release lands where the press did
    // even if the clip has moved.
    void tap(std::string_view name) {
        const stage::Point at = clip(name).toStage(clip(name).bounds().centre());
        stage.press(at);
        stage.release(at);
    }

    void take(int first, int last) const {
        for (int n = first; n <= last; ++n) room->take({n});
    }

    // Builds the level's symbols from level and scene as they are at the time of the call, so a
    // test fills those in before start().
    std::shared_ptr<const stage::Symbol> symbol(std::string_view name) const override {
        if (name == "level9") return share(scene);
        stage::Symbol group;
        if (name == "level9.items") {
            for (int n = 1; n <= itemCount; ++n) {
                // The name follows the variant's prefix, so a test may change level.variant and
                // still find its items.
                stage::Symbol item = box(numbered(level.variant.bar.picturePrefix, n), {-40, -40, 80, 80}, 3);
                item.layers.push_back(child({.name = "count", .textStyle = stage::TextStyle{.size = 9}}));
                group.layers.push_back(child(item));
            }
        } else if (name == "level9.panels") {
            for (const Panel& panel : level.panels) {
                // Gives the panels' close buttons places of their own: the first at x 0, the
                // second at 100.
                const int column = static_cast<int>(group.layers.size());
                group.layers.push_back(child({.name = std::string(panel.name),
                                              .layers = {child(square(std::string(panel.close), column))}}));
            }
        } else {
            return gamePackage().symbol(name);
        }
        return share(group);
    }

    void startClock() override {}
    void stopClock() override { calls.emplace_back("stopClock"); }
    // For level 9 the entry reads "scoreFunc9".
    void scoreFunc(int number) override { calls.push_back(numbered("scoreFunc", number)); }
    void incFunc() override { calls.emplace_back("incFunc"); }
    void interAdFun() override { calls.emplace_back("advert"); }
    void hideOptions() override { calls.emplace_back("hideOptions"); }
    void coverOptions(bool covered) override { optionsCovered = covered; }
    void showScreen(std::string_view label) override { calls.emplace_back(label); }

    Level level{.number = 9};
    stage::Symbol scene{.frameCount = 3, .labels = {{"bg1", 1}, {"s1", 2}, {"s2", 3}}};
    std::vector<std::string> calls;
    bool optionsCovered = false;
    drive::ScriptedMicrophone microphone;
    // A fault that the stage reports fails the test. It is declared after level and microphone,
    // which start() hands to the room, and so is destroyed before them.
    stage::Stage stage{share({}), [](const std::string& fault) { ADD_FAILURE() << fault; }};
    Room* room = nullptr;
};

}  // namespace pellix::test
