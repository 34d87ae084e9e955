#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pellix::platform {

template <auto release>
struct Releaser {
    void operator()(auto* thing) const { release(thing); }
};

/// Owns something that a C library ends by calling `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void throwSdlError(const std::string& attempt) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

/// Hands on what an SDL function made, or throws SDL's reason for making nothing.
template <class T>
T* made(T* thing, const std::string& attempt) {
    if (!thing) throwSdlError(attempt);
    return thing;
}

inline bool isAccelerated(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

/// Keeps one of SDL's subsystems running. Throws where the device lacks it.
class Subsystem {
public:
    Subsystem(Uint32 which, const std::string& name) : which_(which) {
        if (SDL_InitSubSystem(which_) != 0) throwSdlError("start " + name);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(which_); }

private:
    Uint32 which_;
};

}  // namespace pellix::platform
