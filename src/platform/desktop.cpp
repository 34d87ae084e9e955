#include "platform/desktop.hpp"

#include "platform/sdl.hpp"

namespace pellix::platform {

using Text = Owned<char, SDL_free>;

void Browser::open(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

std::filesystem::path dataFolder() {
    return Text(made(SDL_GetPrefPath("", "Pellix"), "make the data folder")).get();
}

std::filesystem::path programFolder() {
    return Text(made(SDL_GetBasePath(), "find the program's folder")).get();
}

}  // namespace pellix::platform
