/*
 * Checks that damaged packages and malformed scenes are refused with an Error. One test cuts the
 * real package in half and flips a bit in it; the other gives the scene parser one wrong set of
 * fields at a time.
 */
#include "package/package.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "package/scene.hpp"

namespace pellix::package {
namespace {

TEST(Package, OneFlippedByteIsFoundByVerifying) {
    std::ostringstream file;
    file << std::ifstream(PELLIX_PACKAGE, std::ios::binary).rdbuf();
    std::string bytes = file.str();
    EXPECT_EQ(Package::fromBytes(bytes).verify(bytes.size() * 10), 1);
    EXPECT_THROW(Package::fromBytes(bytes.substr(0, bytes.size() / 2)), Error);

    // The byte lies a little past the WebP tag, in an image's data, so the package still has its
    // full length.
    bytes[bytes.find("WEBPVP8") + 20] ^= 1;
    EXPECT_THROW(Package::fromBytes(bytes).verify(bytes.size() * 10), Error);
}

TEST(Package, AMalformedSceneIsRefusedWhole) {
    const auto parse = [](const std::string& fields) {
        // The name and position are valid, so a refusal comes from the fields under test.
        parseScene(R"({"name":"a","at":[0,0],)" + fields + "}", "scene",
                   [](const std::string&) { return nullptr; });
    };
    EXPECT_NO_THROW(parse(R"("frames":2,"labels":{"x":2},"layers":[{"area":[0,0,1,1],"on":[[1,2]]}])"));
    // The brackets match, but plain recursion this deep could exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // A label or a range that reaches frame 2 is refused where "frames" is absent, though the case
    // above passes with two frames.
    for (const std::string& fields : std::vector<std::string>{
             R"("frames":0,"layers":[])", R"("frames":1e30,"layers":[])", R"("labels":{"x":2},"layers":[])",
             R"("layers":[{"area":[0,0,1]}])", R"("layers":[{"area":[0,0,1e99,1]}])",
             R"("layers":[{"area":[0,0,1,1],"on":[[1,2]]}])", R"("layers":[7])", R"("layers":)" + deep}) {
        EXPECT_THROW(parse(fields), Error) << fields.substr(0, 60);
    }
}

}  // namespace
}  // namespace pellix::package
