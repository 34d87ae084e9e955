/*
 * Plays each walkthrough script to its end and, along the way, checks that whatever can be tapped
 * is fair to a finger: large enough, clear of the advert banner, not crowded out by its
 * neighbours, and reached by a tap at its middle. The inspector is called back while the script
 * plays, skips moments when the stage is about to change, and gathers complaints that the test
 * reports as failures at the end.
 */
#include <gmock/gmock.h>

#include <set>

#include "stage/targets.hpp"
#include "support/scripts.hpp"

namespace pellix::test {
namespace {

using stage::Rect;
using stage::Target;

constexpr Rect advertBanner{480, 670, 320, 50};

/// How much of a target's tap area really gives it the tap, counted up to a finger's worth.
float areaWon(const std::vector<Target>& targets, const Target& target) {
    // Samples the middle of each 8 by 8 cell and counts 64 for each one won. A reach of 40 by 24
    // has 5 by 3 samples, so it can win 960, its full area. Counting stops after the row that
    // reaches a finger's worth, so large targets stay cheap.
    constexpr int step = 8;
    constexpr float enough = stage::fingerSize * stage::fingerSize;
    float area = 0;
    for (int y = step / 2; y < static_cast<int>(target.reach.height) && area < enough; y += step) {
        for (int x = step / 2; x < static_cast<int>(target.reach.width); x += step) {
            const stage::Point at{target.reach.x + static_cast<float>(x),
                                  target.reach.y + static_cast<float>(y)};
            // A tap taken by a clip inside the target still counts as the target's, hence the
            // climb through the parents.
            const stage::Clip* taker = stage::targetAt(targets, at);
            while (taker && taker != target.clip) taker = taker->parent();
            if (taker) area += step * step;
        }
    }
    return area;
}

/// What a clip shows, on the stage; empty where it shows nothing of its own.
Rect drawingOf(const stage::Clip& clip) {
    Rect drawn;
    // A `std::function` because it calls itself for the children. Hidden children are left out
    // together with all they contain.
    const std::function<void(const stage::Clip&, stage::Point)> add = [&](const stage::Clip& part,
                                                                          stage::Point at) {
        part.forEachPart([&](const stage::Picture& picture) { drawn = drawn | picture.body.movedBy(at); },
                         [&](stage::Clip& child) {
                             if (child.visible()) add(child, child.toStage({}));
                         });
    };
    add(clip, clip.toStage({}));
    // What lies outside the clip's aperture is not seen, so it must not shift the middle.
    return drawn & clip.aperture();
}

/// Whether a tap at the middle of what a target shows goes to that target, or to a smaller thing that sits on
/// it.
bool takesItsMiddle(const std::vector<Target>& targets, const Target& target) {
    const Rect drawn = drawingOf(*target.clip);
    const stage::Point middle = drawn.empty() ? target.body.centre() : drawn.centre();
    const stage::Clip* taker = stage::targetAt(targets, middle);
    for (const stage::Clip* part = taker; part; part = part->parent()) {
        if (part == target.clip) return true;
    }
    // The thing that takes the tap must lie wholly within the target's body; one that merely
    // overlaps the middle from outside is a fault of the layout.
    const auto sitsOnIt = [&](const Target& other) {
        const Rect& inner = other.body;
        return other.clip == taker && inner.x >= target.body.x && inner.y >= target.body.y &&
               inner.right() <= target.body.right() && inner.bottom() <= target.body.bottom();
    };
    return std::any_of(targets.begin(), targets.end(), sitsOnIt);
}

/// Looks at every arrangement of targets at rest that a script comes by.
class FairnessInspector {
public:
    explicit FairnessInspector(drive::Driver& driver) : driver_(driver) {}

    void inspect() {
        stage::Stage& stage = driver_.game().stage();
        // No value means that nothing is due to change. A change due within one displayed frame
        // means something is moving, and passing positions are not judged.
        const auto quiet = stage.timeToNextChange();
        if (quiet && *quiet <= stage::displayedFrame) return;
        const std::string where = driver_.run("screen") + ' ' + driver_.run("view");
        // The same targets on the same screen and view are judged once, however often the script
        // returns to them.
        if (!seen_.insert(where + driver_.run("targets")).second) return;

        const auto targets = stage::targetsOf(stage.root());
        for (const Target& target : targets) {
            // Targets that are not armed, or that no point reaches, cannot be tapped and so have
            // nothing to be fair about.
            if (!target.clip->armed() || !stage::pointReaching(targets, target)) continue;
            const auto complain = [&](const char* what) {
                complaints.insert(where + ": " + target.clip->path() + what);
            };
            if (std::min(target.reach.width, target.reach.height) < stage::fingerSize)
                complain(" is too small");
            if (!(target.reach & advertBanner).empty()) complain(" lies under the banner");
            // Neighbours may share their margins a little.
            if (areaWon(targets, target) < 0.8F * stage::fingerSize * stage::fingerSize)
                complain(" is crowded out");
            if (!takesItsMiddle(targets, target)) complain(" is not what a tap at its middle reaches");
        }
    }

    // A set, so that a fault met in several arrangements of one view is reported once.
    std::set<std::string> complaints;

private:
    drive::Driver& driver_;
    std::set<std::string> seen_;
};

std::set<std::string> scriptNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(walkthroughFolder())) {
        if (entry.path().extension() == ".drive") names.insert(entry.path().stem());
    }
    return names;
}

class Walkthrough : public testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, PlaysThroughWithFairTapAreas) {
    drive::Driver driver(gamePackage(), {});
    FairnessInspector inspector(driver);
    EXPECT_TRUE(plays(driver, readScript(GetParam()), [&] { inspector.inspect(); }));
    for (const std::string& complaint : inspector.complaints) ADD_FAILURE() << complaint;
}

// A new .drive file becomes a test by itself. Its stem becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, testing::ValuesIn(scriptNames()),
                         [](const auto& script) { return script.param; });

}  // namespace
}  // namespace pellix::test
