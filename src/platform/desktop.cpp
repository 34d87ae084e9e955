/*
 * Asks SDL to open links and to name the folders for saved data and for the program, freeing the
 * strings that it hands over.
 */
#include "platform/desktop.hpp"

#include "platform/sdl.hpp"

namespace pellix::platform {

using Text = Owned<char, SDL_free>;

void Browser::open(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

std::optional<std::filesystem::path> dataFolder() {
    const Text folder(SDL_GetPrefPath("", "Pellix"));
    if (!folder) return std::nullopt;
    return folder.get();
}

std::filesystem::path programFolder() {
    return Text(made(SDL_GetBasePath(), "find the program's folder")).get();
}

}  // namespace pellix::platform
