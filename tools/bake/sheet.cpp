/*
 * Shows the states of a packaged scene side by side in one picture. `writeSheet` puts the scene on
 * a stage, and `childCells` or `frameCells` moves it from state to state while `capture` records
 * each as a `Cell`. Drawing starts only when all cells are there, because they share one extent,
 * and the scale follows from it. The scene is changed along the way and not put back, so the order
 * of the steps matters.
 */
#include "bake/sheet.hpp"

#include <cmath>

#include "bake/raster.hpp"
#include "package/package.hpp"
#include "stage/display_list.hpp"
#include "stage/stage.hpp"

namespace pellix::bake {
namespace {

using namespace stage;

constexpr int sheetWidth = 1800;
constexpr double captionHeight = 22;
constexpr double captionSize = 15;
constexpr double gutter = 6;
/// A slot of the bar, against which an item's picture is judged.
constexpr Rect slot{-52, -50, 104, 100};

// One state of the scene, held apart from the stage because the stage moves on to the next state
// before anything is drawn.
struct Cell {
    std::string caption;
    DisplayList strokes;
    Rect extent;
    std::vector<std::pair<std::string, Rect>> areas;
};

/// Hides a clip's siblings and brings it to the middle of the stage.
void singleOut(Clip& clip) {
    // The clip must have a parent, so this cannot be used on the root.
    for (Clip* sibling : clip.parent()->children()) sibling->setVisible(sibling == &clip);
    clip.setPosition(stageRect.centre());
}

// Applies the settings first and then records what the scene shows. The settings stay in force
// afterwards, which `frameCells` relies on.
Cell capture(const Clip& scene, std::string caption, Rect extent, const SheetOptions& options) {
    for (Clip* clip : scene.descendants()) {
        for (const auto& [name, frame] : options.settings) {
            if (clip->answersTo(name)) clip->gotoFrame(frame);
        }
    }
    Cell cell{std::move(caption), displayListOf(scene), extent, {}};
    for (const Stroke& stroke : cell.strokes) {
        if (const auto* image = std::get_if<ImageStroke>(&stroke.what)) {
            // Only images widen the extent, and only by what their aperture lets through, so a
            // large picture behind a small opening does not shrink the whole sheet.
            cell.extent = cell.extent | (image->place & stroke.aperture);
        }
    }
    for (const Clip* clip : scene.descendants()) {
        if (options.areas && clip->onStage())
            cell.areas.emplace_back(clip->name(), clip->bounds().movedBy(clip->toStage({})));
    }
    return cell;
}

std::vector<Cell> childCells(const Clip& scene, const SheetOptions& options) {
    std::vector<Cell> cells;
    for (Clip* child : scene.children()) {
        // Has to be read before `singleOut`, which overwrites the position. Adding it back
        // afterwards keeps the child as far off centre as it was drawn off the origin, so a
        // misplaced picture shows against the slot.
        const Point drawnAt = child->position();
        singleOut(*child);
        child->setPosition(stageRect.centre() + drawnAt);
        cells.push_back(capture(scene, child->name(), slot.movedBy(stageRect.centre()), options));
    }
    return cells;
}

std::vector<Cell> frameCells(Clip& scene, const SheetOptions& options) {
    if (!options.view.empty()) scene.gotoLabel(options.view);
    // Called for its effect on the scene; the cell is thrown away.
    capture(scene, "", {}, options);  // The clip may exist only once the others are set.
    Clip& subject = options.clip.empty() ? scene : scene[options.clip];
    if (scene.symbol().labels.empty()) {
        // Without screens or views the scene is a thing, or a heap of things, drawn about the origin.
        Clip* outermost = &subject;
        while (outermost != &scene && outermost->parent() != &scene) outermost = outermost->parent();
        if (outermost != &scene) singleOut(*outermost);
        if (outermost == &scene && scene.bounds().x < 0) scene.setPosition(stageRect.centre());
    }
    std::vector<Cell> cells;
    for (int frame = 1; frame <= subject.frameCount(); ++frame) {
        // Frames count from 1. A requested number beyond the last frame yields no cell.
        if (!options.frames.empty() && std::ranges::count(options.frames, frame) == 0) continue;
        subject.gotoFrame(frame);
        cells.push_back(
            capture(scene, std::to_string(frame) + "  " + std::string(subject.label()), {}, options));
    }
    return cells;
}

void write(cairo_t* pen, const std::string& text, double x, double y, double size) {
    cairo_set_font_size(pen, size);
    cairo_move_to(pen, x, y);
    cairo_show_text(pen, text.c_str());
}

// Drops any path left over, so that the next clip or stroke covers this rectangle alone.
void trace(cairo_t* pen, const Rect& rect) {
    cairo_new_path(pen);
    cairo_rectangle(pen, rect.x, rect.y, rect.width, rect.height);
}

void draw(cairo_t* pen, const ImageStroke& stroke) {
    const Surface image = decodeWebp(stroke.image->read());
    cairo_translate(pen, stroke.place.x, stroke.place.y);
    // Images hold 1.5 pixels to a unit, so one of 150 pixels is drawn 100 units wide.
    cairo_scale(pen, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
    cairo_set_source_surface(pen, image.get(), 0, 0);
    cairo_paint(pen);
}

void draw(cairo_t* pen, const TextStroke& stroke) {
    const auto part = [&](unsigned shift) { return ((stroke.style.colour >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgb(pen, part(16), part(8), part(0));
    cairo_set_font_size(pen, stroke.style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, stroke.text.c_str(), &extents);
    // The value of `align` counts the half widths by which the text moves left of its anchor: for
    // a text 60 wide, 1 moves it by 30 and 2 by 60.
    const double before = extents.x_advance * static_cast<int>(stroke.style.align) / 2;
    write(pen, stroke.text, stroke.anchor.x - before, stroke.anchor.y, stroke.style.size);
}

void draw(cairo_t* pen, const Cell& cell, const Rect& extent, double scale) {
    cairo_scale(pen, scale, scale);
    cairo_translate(pen, -extent.x, -extent.y);
    trace(pen, extent);
    cairo_clip(pen);
    cairo_set_source_rgb(pen, 0.06, 0.11, 0.14);
    cairo_paint(pen);
    for (const Stroke& stroke : cell.strokes) {
        // A clip can only shrink, so each stroke's aperture is undone before the next one; the
        // image's shift and scale go with it.
        cairo_save(pen);
        trace(pen, stroke.aperture);
        cairo_clip(pen);
        std::visit([pen](const auto& what) { draw(pen, what); }, stroke.what);
        cairo_restore(pen);
    }
    cairo_set_source_rgb(pen, 1, 0.3, 1);
    // Dividing by the scale cancels it, so lines stay one pixel wide and names equally large on
    // every sheet.
    cairo_set_line_width(pen, 1 / scale);
    for (const auto& [name, area] : cell.areas) {
        trace(pen, area);
        cairo_stroke(pen);
        write(pen, name, area.x + 2 / scale, area.y + captionSize / scale, captionSize / scale);
    }
}

}  // namespace

void writeSheet(const SheetOptions& options) {
    const auto package = package::Package::open(options.package);
    const auto symbol = package.symbol(options.scene);
    if (!symbol) throw std::runtime_error("the package has no scene '" + options.scene + "'");
    const Stage stage(symbol, [](const std::string& fault) { throw std::runtime_error(fault); });
    const auto cells =
        options.children ? childCells(stage.root(), options) : frameCells(stage.root(), options);

    Rect extent;
    for (const Cell& cell : cells) extent = extent | cell.extent;
    // Also catches an empty list of cells, which would otherwise lead to zero columns and a
    // division by zero below.
    if (extent.empty()) throw std::runtime_error("there is nothing to show");
    const auto count = static_cast<int>(cells.size());
    // Seven cells get ceil(2.65) = 3 columns and (7 + 2) / 3 = 3 rows. For an extent of 1280 by
    // 720, a cell is 600 wide, the scale is 594 / 1280 = 0.46, and a row is about 334 + 22 = 356
    // high.
    const int columns = options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(count)));
    const double cellWidth = static_cast<double>(sheetWidth) / columns;
    const double scale = std::min((cellWidth - gutter) / extent.width, 2.0);
    const double cellHeight = extent.height * scale + captionHeight;
    const int rows = (count + columns - 1) / columns;

    // Narrower than `sheetWidth` where the scale was held at 2.
    const Surface sheet = makeSurface(static_cast<int>(columns * (extent.width * scale + gutter)),
                                      static_cast<int>(std::ceil(rows * cellHeight)));
    cairo_paint(makePen(sheet).get());
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        // A fresh pen for each cell starts without the shift, scale and clip of the one before.
        const Pen pen = makePen(sheet);
        cairo_select_font_face(pen.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_translate(pen.get(), column * (extent.width * scale + gutter),
                        row * cellHeight + captionHeight);
        cairo_set_source_rgb(pen.get(), 1, 1, 1);
        // The origin is the top left corner of the picture, so the baseline at 15 - 22 = -7 puts
        // the caption above it. It has to be written before `draw` scales and clips the pen.
        write(pen.get(), cells[i].caption, 2, captionSize - captionHeight, captionSize);
        draw(pen.get(), cells[i], extent, scale);
    }
    if (cairo_surface_write_to_png(sheet.get(), options.output.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + options.output.string());
    }
}

}  // namespace pellix::bake
