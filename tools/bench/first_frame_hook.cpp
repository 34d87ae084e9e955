// Preloaded into a program, this ends it as soon as its first frame is on the screen.

#include <dlfcn.h>

#include <cstdlib>

struct SDL_Renderer;
struct SDL_Window;

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    std::_Exit(reinterpret_cast<decltype(&SDL_UpdateWindowSurface)>(
        dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"))(window));
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(EXIT_SUCCESS);
}
