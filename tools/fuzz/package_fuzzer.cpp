#include <cstdint>
#include <limits>

#include "package/package.hpp"
#include "package/scene.hpp"
#include "stage/display_list.hpp"
#include "stage/stage.hpp"

namespace {

using namespace pellix;

/// Whatever the reader lets through, the stage must be able to run.
void exercise(std::shared_ptr<const stage::Symbol> scene) {
    stage::Stage stage(std::move(scene), [](const std::string&) {});
    for (const int frame : {1, 2, stage.root().frameCount()}) {
        stage.root().gotoFrame(frame);
        stage.advance(2 * stage::playedFrame);
        stage.press(stage::stageRect.centre());
        stage.timeToNextChange();
        stage::displayListOf(stage.root());
    }
}

void readPackage(std::string bytes) {
    auto package = package::Package::fromBytes(std::move(bytes));
    for (const std::string& name : package.sceneNames()) exercise(package.symbol(name));
    package.verify(std::numeric_limits<std::size_t>::max());
}

/// Checksums would keep nearly every change inside a zip from the scene reader, so it is also fed directly.
void readScene(std::string_view json) {
    exercise(package::parseScene(json, "scene",
                                 [](const std::string&) { return std::make_shared<stage::Image>(); }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    const std::string bytes(data, data + size);
    bytes.starts_with('{') ? readScene(bytes) : readPackage(bytes);
    return 0;
} catch (const package::Error&) {
    return 0;
}
