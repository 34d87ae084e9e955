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

[[noreturn]] inline void throwSdlError(const std::string& attempt) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

/// Hands on what an SDL function made, or throws SDL's reason for making nothing.
template <class T>
T* made(T* thing, const std::string& attempt) {
    if (!thing) throwSdlError(attempt);
    return thing;
}

}  // namespace pellix::platform
