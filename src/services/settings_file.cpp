/*
 * Turns a TOML file into the game's settings. Texts flattens the tables into a map of dotted
 * names, readSettings takes each name it knows out of that map, and whatever then remains is
 * refused as a mistake. A setting that is absent comes back empty, while bad syntax, a value that
 * is not a text, a malformed digest or an unknown name throws SettingsError.
 */
#include "services/settings_file.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace pellix::services {
namespace {

namespace fs = std::filesystem;

// Digests are taken for levels 8 to 12 only; one for level 7 stays in the map and is refused as
// unknown.
constexpr int firstDownloadedLevel = 8;
constexpr int lastLevel = 12;
constexpr std::size_t digestDigits = 64;

/// A file's texts by their dotted names. Each is taken once, so that what is left over is a mistake.
class Texts {
public:
    explicit Texts(fs::path file) : file_(std::move(file)) {
        try {
            collect(toml::parse_file(file_.string()), "");
        } catch (const toml::parse_error& error) {
            const auto line = error.source().begin.line;
            fail((line > 0 ? "line " + std::to_string(line) + ": " : "") + std::string(error.description()));
        }
    }

    // Extracting removes the entry, so a second take of the same name gives an empty text. Absent
    // and empty look alike to the caller.
    std::string take(const std::string& name) {
        auto entry = texts_.extract(name);
        return entry ? std::move(entry.mapped()) : "";
    }

    fs::path takePath(const std::string& name) {
        const std::string path = take(name);
        // An empty text must stay an empty path, since joining it would give the settings file's
        // own folder. An absolute path replaces the parent folder.
        return path.empty() ? fs::path{} : file_.parent_path() / path;
    }

    std::map<int, std::string> takeByLevel(const std::string& table, int firstLevel) {
        std::map<int, std::string> result;
        for (int level = firstLevel; level <= lastLevel; ++level) {
            std::string text = take(table + '.' + std::to_string(level));
            // An empty text counts as taken but gets no entry, so callers find only levels that
            // have a value.
            if (!text.empty()) result[level] = std::move(text);
        }
        return result;
    }

    // Must come after every take, or settings that are merely not yet read would be refused. It
    // names the first leftover in order of name.
    void refuseLeftovers() const {
        if (!texts_.empty()) fail("there is no setting " + texts_.begin()->first);
    }

    [[noreturn]] void fail(const std::string& why) const { throw SettingsError(file_.string() + ": " + why); }

private:
    // Tables are walked recursively: key 8 in the table levels.digests ends up as
    // "levels.digests.8".
    void collect(const toml::table& table, const std::string& prefix) {
        for (const auto& [key, node] : table) {
            const std::string name = prefix + std::string(key.str());
            if (const auto* inner = node.as_table()) {
                collect(*inner, name + '.');
            } else if (const auto* text = node.as_string()) {
                texts_[name] = text->get();
            } else {
                // Thrown inside the constructor's try block, but a SettingsError is not a
                // parse_error and passes through its catch.
                fail(name + " must be a text in quotes");
            }
        }
    }

    fs::path file_;
    std::map<std::string, std::string> texts_;
};

}  // namespace

ports::Settings readSettings(const fs::path& file) {
    Texts texts(file);
    ports::Settings settings{.levelServer = texts.take("levels.server"),
                             .digests = texts.takeByLevel("levels.digests", firstDownloadedLevel),
                             .caFile = texts.takePath("levels.ca_file"),
                             .storePage = texts.take("links.store"),
                             .socialPage = texts.take("links.social"),
                             .walkthroughs = texts.takeByLevel("links.walkthroughs", 1),
                             .bannerKey = texts.take("adverts.banner_key"),
                             .interstitialKey = texts.take("adverts.interstitial_key"),
                             .advertFolder = texts.takePath("adverts.folder")};
    // Digits of either case, as a package's digest is compared without regard to it.
    for (const auto& [level, digest] : settings.digests) {
        // The lambda takes unsigned char because isxdigit is undefined for negative values other
        // than EOF.
        if (digest.size() != digestDigits ||
            !std::ranges::all_of(digest, [](unsigned char digit) { return std::isxdigit(digit); }))
            texts.fail("levels.digests." + std::to_string(level) + " must be 64 hexadecimal digits");
    }
    texts.refuseLeftovers();
    return settings;
}

}  // namespace pellix::services
