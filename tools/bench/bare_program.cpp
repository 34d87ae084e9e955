/*
 * Shows one cleared frame in a bare window and exits.
 */
#include "bench/bare_window.hpp"

int main() {
    const pellix::bench::BareWindow window;
    SDL_RenderClear(window.renderer());
    SDL_RenderPresent(window.renderer());
}
