#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellix::bake {

/// A fault in a drawing. The message starts with its file and line.
class DrawingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SVG files of one folder together with the kit, checked and with every reference resolved.
class Sources {
public:
    /// `kit` may be empty.
    Sources(const std::filesystem::path& folder, const std::filesystem::path& kit);

    /// The text of all the files: where it is the same, so is the result.
    std::string text() const;
    const std::vector<pugi::xml_node>& exports() const { return exports_; }
    /// What a `use` or a `view` shows.
    pugi::xml_node target(pugi::xml_node reference) const;
    /// All that the element or anything inside it refers to, however indirectly.
    void collectReferences(pugi::xml_node element, std::map<std::string, pugi::xml_node>& found) const;
    /// The filter that the element's own attributes name, or a null node.
    pugi::xml_node filterOf(pugi::xml_node element) const;

    [[noreturn]] void fail(pugi::xml_node at, const std::string& why) const;

private:
    struct File {
        std::filesystem::path path;
        std::string text;
        pugi::xml_document document;
        bool inKit = false;

        [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& why) const;
    };

    void load(const std::filesystem::path& folder, bool inKit);
    void index(pugi::xml_node element, bool inKit);
    void resolve(pugi::xml_node element, bool inKit);
    void check(pugi::xml_node element) const;
    void refuseCycles(pugi::xml_node element, std::set<pugi::xml_node>& open,
                      std::set<pugi::xml_node>& sound) const;

    std::list<File> files_;
    std::map<std::string, pugi::xml_node> ids_;
    std::set<std::string> views_;
    std::vector<pugi::xml_node> exports_;
};

/// The words of a space-separated attribute.
std::vector<std::string> wordsOf(pugi::xml_attribute attribute);
bool hasClass(pugi::xml_node element, std::string_view name);
bool isA(pugi::xml_node element, std::string_view tag);
std::string readFile(const std::filesystem::path& path);

}  // namespace pellix::bake
