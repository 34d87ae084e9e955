/*
 * Decides which clip a tap means. `collect` walks the visible clips, each before its children,
 * which gives the bottom-first list. `targetAt` searches that list from the top, and
 * `pointReaching` inverts it by trying points until `targetAt` names the wanted clip. The list
 * borrows its clip pointers, so it must not outlive a change to the tree.
 */
#include "stage/targets.hpp"

#include <algorithm>

namespace pellix::stage {
namespace {

// A 20 by 20 body in the stage's top left corner becomes 88 by 88: centring would put its left
// edge at 10 - 44 = -34, which is then raised to 0.
Rect fingerSized(const Rect& body, const Rect& aperture) {
    const float width = std::min(std::max(body.width, fingerSize), aperture.width);
    const float height = std::min(std::max(body.height, fingerSize), aperture.height);
    const Point centre = body.centre();
    // At the edge of a window the area grows inwards.
    return {std::max(aperture.x, std::min(centre.x - width / 2, aperture.right() - width)),
            std::max(aperture.y, std::min(centre.y - height / 2, aperture.bottom() - height)), width, height};
}

void collect(Clip& clip, std::vector<Target>& targets) {
    if (!clip.visible()) return;
    if (clip.isButton() || clip.symbol().cover) {
        const Rect aperture = clip.aperture();
        const Rect body = clip.bounds().movedBy(clip.toStage({})) & aperture;
        if (!body.empty()) targets.push_back({&clip, body, fingerSized(body, aperture)});
    }
    clip.forEachPart({}, [&](Clip& child) { collect(child, targets); });
}

}  // namespace

std::vector<Target> targetsOf(Clip& root) {
    std::vector<Target> targets;
    collect(root, targets);
    return targets;
}

Clip* targetAt(const std::vector<Target>& targets, Point at) {
    const auto isCover = [](const Target& target) { return target.clip->symbol().cover; };
    // A button counts here only by its seen body. A cover counts by its whole reach, so its margin
    // also shields what lies beneath.
    const auto under = std::find_if(targets.rbegin(), targets.rend(), [&](const Target& target) {
        return (isCover(target) ? target.reach : target.body).contains(at);
    });
    const bool onSomething = under != targets.rend();

    const Target* nearest = nullptr;
    for (auto above = targets.rbegin(); above != under; ++above) {
        if (!above->reach.contains(at)) continue;
        // Over the body of a button, another target's margin wins only if that target's centre
        // lies on the button.
        if (onSomething && !isCover(*under) && !under->body.contains(above->body.centre())) continue;
        // On a tie the upper one stays.
        if (!nearest || above->body.distanceTo(at) < nearest->body.distanceTo(at)) nearest = &*above;
    }
    if (nearest) return nearest->clip;
    return onSomething ? under->clip : nullptr;
}

std::optional<Point> pointReaching(const std::vector<Target>& targets, const Target& target) {
    const Point middle = target.body.centre();
    if (targetAt(targets, middle) == target.clip) return middle;

    // Samples are taken at the middles of the grid's cells: over 88 units the first lies 2.75 in.
    constexpr int samplesAcross = 16;
    const auto sample = [](float start, float length, int i) {
        return start + length * (static_cast<float>(i) + 0.5F) / samplesAcross;
    };
    const auto offset = [&](Point p) { return std::hypot(p.x - middle.x, p.y - middle.y); };
    std::optional<Point> best;
    for (int row = 0; row < samplesAcross; ++row) {
        for (int column = 0; column < samplesAcross; ++column) {
            const Point p{sample(target.reach.x, target.reach.width, column),
                          sample(target.reach.y, target.reach.height, row)};
            if ((!best || offset(p) < offset(*best)) && targetAt(targets, p) == target.clip) best = p;
        }
    }
    return best;
}

}  // namespace pellix::stage
