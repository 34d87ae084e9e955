/*
 * Draws display lists onto a surface in memory the size of the stage and saves it as a PNG.
 */
#include "platform/camera.hpp"

#include <SDL_image.h>

#include "platform/renderer.hpp"
#include "platform/surface_canvas.hpp"

namespace pellix::platform {

struct Camera::Parts {
    // A fault reported by the renderer is thrown, so that `shoot` fails instead of saving a flawed
    // picture.
    explicit Parts(std::string font)
        : film(made(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(stage::stageRect.width),
                                                   static_cast<int>(stage::stageRect.height), 0,
                                                   SurfaceCanvas::format),
                    "make a surface")),
          renderer(canvas, std::move(font),
                   [](const std::string& fault) { throw std::runtime_error(fault); }) {}

    // Declared first, since the canvas fetches it and the renderer in turn is built on the canvas.
    Surface film;
    SurfaceCanvas canvas{[this] { return film.get(); }};
    Renderer renderer;
};

Camera::Camera(std::string font) : parts_(std::make_unique<Parts>(std::move(font))) {}

// Defined here, where `Parts` is complete, as its `unique_ptr` needs.
Camera::~Camera() = default;

void Camera::shoot(const stage::DisplayList& strokes, const std::filesystem::path& png) {
    parts_->renderer.draw(strokes);
    if (IMG_SavePNG(parts_->film.get(), png.c_str()) != 0) throwSdlError("write " + png.string());
}

}  // namespace pellix::platform
