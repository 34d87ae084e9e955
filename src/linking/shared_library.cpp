/*
 * Opens a shared library by name and looks up functions in it, turning a null result of either
 * step into an exception with `dlerror`'s message.
 */
#include "linking/shared_library.hpp"

#include <dlfcn.h>

#include <stdexcept>

namespace pellix::linking {
namespace {

void* found(void* thing) {
    if (!thing) throw std::runtime_error(dlerror());
    return thing;
}

}  // namespace

SharedLibrary::SharedLibrary(const char* name) : handle_(found(dlopen(name, RTLD_LAZY))) {}

SharedLibrary::Function SharedLibrary::operator[](const char* name) const {
    return {found(dlsym(handle_, name))};
}

}  // namespace pellix::linking
