/*
 * Turns downloaded bytes into a level's scene and script. The digest is compared before the
 * package is parsed, so bytes that do not match never reach the package reader.
 */
#include "download/level_package.hpp"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "package/package.hpp"

namespace pellix::download {

std::string sha256(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Each byte gives two digits, the high half first: 175 is 10 * 16 + 15 and becomes "af".
    std::string hex;
    for (const unsigned char byte : digest)
        hex += {digits[byte / digits.size()], digits[byte % digits.size()]};
    return hex;
}

LevelPackage openLevelPackage(std::string bytes, std::string_view digest) {
    const std::string actual = sha256(bytes);
    // With both ends given, a digest of another length is unequal rather than read past its end.
    // Upper-case digits in the settings match too.
    if (!std::equal(actual.begin(), actual.end(), digest.begin(), digest.end(),
                    [](char ours, unsigned char theirs) { return ours == std::tolower(theirs); })) {
        throw package::Error("the package's digest is " + actual + ", not the one in the settings");
    }
    auto package = package::Package::fromBytes(std::move(bytes));
    package.verify(std::numeric_limits<std::size_t>::max());
    auto scene = package.symbol("level");
    if (!scene) throw package::Error("the package lacks the scene 'level'");
    return {std::move(scene), package.read("level.lua")};
}

}  // namespace pellix::download
