/*
 * Flattens the tree of clips into drawing commands, bottom first. Two functions call each other:
 * `list` folds a clip's position, alpha and window into its own copy of the inherited setting, and
 * `listParts` emits pictures and text with the result and hands it on to the child clips. Since
 * `list` takes the setting by value, nothing that one clip adds leaks into its siblings.
 */
#include "stage/display_list.hpp"

namespace pellix::stage {
namespace {

/// What a clip inherits from those around it.
struct Setting {
    Point origin;
    float alpha = 1;
    Rect aperture = stageRect;
    std::optional<Glow> halo;
};

void list(const Clip& clip, Setting setting, DisplayList& strokes);

void listParts(const Clip& clip, const Setting& setting, DisplayList& strokes) {
    // A glowing clip is lifted above its neighbours, which would otherwise hide its halo.
    std::vector<const Clip*> glowing;
    clip.forEachPart(
        [&](const Picture& picture) {
            const Rect place = picture.place.movedBy(setting.origin);
            if ((place & setting.aperture).empty()) return;
            strokes.push_back(
                {ImageStroke{picture.image, place, setting.halo}, setting.alpha, setting.aperture});
        },
        [&](const Clip& child) {
            if (child.glow()) {
                glowing.push_back(&child);
            } else {
                list(child, setting, strokes);
            }
        });
    for (const Clip* child : glowing) list(*child, setting, strokes);

    const auto& style = clip.symbol().textStyle;
    if (style && !setting.halo && !clip.text().empty() && clip.onStage()) {
        strokes.push_back({TextStroke{clip.text(), *style, setting.origin}, setting.alpha, setting.aperture});
    }
}

void list(const Clip& clip, Setting setting, DisplayList& strokes) {
    setting.origin = setting.origin + clip.position();
    setting.alpha *= clip.alpha();
    // The window is in the clip's own coordinates, so the origin must already include the clip's
    // position.
    if (const auto& window = clip.symbol().window) {
        setting.aperture = setting.aperture & window->movedBy(setting.origin);
    }
    if (!clip.visible() || setting.alpha <= 0 || setting.aperture.empty()) return;

    // The halo pass goes first, so the halo lies under the clip itself. Inside that pass a nested
    // glow starts no further one and keeps the outer halo.
    if (clip.glow() && !setting.halo) {
        Setting glowing = setting;
        glowing.halo = clip.glow();
        listParts(clip, glowing, strokes);
    }
    listParts(clip, setting, strokes);
}

}  // namespace

DisplayList displayListOf(const Clip& root) {
    DisplayList strokes;
    list(root, {}, strokes);
    return strokes;
}

}  // namespace pellix::stage
