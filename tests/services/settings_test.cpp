#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/settings_file.hpp"
#include "services/web_links.hpp"
#include "support/temp_folder.hpp"

namespace pellix::services {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Settings, TheExampleIsAcceptedAndSetsNothing) {
    const auto settings = readSettings(PELLIX_TESTS_DIR "/../settings.example.toml");
    // Every setting is optional, so a file that sets none yields empty fields and no error.
    EXPECT_TRUE(settings.levelServer.empty() && settings.digests.empty() && settings.caFile.empty() &&
                settings.walkthroughs.empty() && settings.advertFolder.empty());
}

TEST(Settings, TakesLevelsByNumberAndPathsFromTheFilesFolder) {
    const support::TempFolder folder;
    const auto settings = readSettings(folder.write("settings.toml", R"(
        levels.server = "https://example.org"
        levels.ca_file = "/ca.pem"
        levels.digests.8 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
        levels.digests.12 = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"
        links.walkthroughs.1 = "video"
        adverts.folder = "pictures")"));
    EXPECT_EQ(settings.levelServer, "https://example.org");
    // The keys are numbers, and a digest keeps the case it was written in, so whoever compares
    // digests must allow for both cases.
    EXPECT_THAT(settings.digests, ElementsAre(Pair(8, StartsWith("e3b0")), Pair(12, StartsWith("E3B0"))));
    EXPECT_THAT(settings.walkthroughs, ElementsAre(Pair(1, "video")));
    EXPECT_EQ(settings.caFile, "/ca.pem");
    // A relative path is taken from the folder of the settings file, while the absolute /ca.pem
    // above stays as written.
    EXPECT_EQ(settings.advertFolder, folder.path() / "pictures");
}

TEST(Settings, AMistakeIsNamed) {
    const support::TempFolder folder;
    const std::string digits(64, 'a');
    const std::pair<std::string, const char*> mistakes[]{
        {"\n[levels", "line 2"},
        {"levels.sever = 'x'", "no setting levels.sever"},
        {"levels.digests.7 = 'x'", "levels.digests.7"},
        {"links.store = 3", "links.store must be a text"},
        {"levels.digests.8 = 'x'", "levels.digests.8 must be 64 hexadecimal digits"},
        {"levels.digests.9 = '" + digits.substr(1) + "'", "levels.digests.9 must be 64"},
        {"levels.digests.10 = '" + digits + "a'", "levels.digests.10 must be 64"},
        {"levels.digests.11 = '" + digits.substr(1) + "g'", "levels.digests.11 must be 64"},
        {"levels.digests.12 = ' " + digits + "'", "levels.digests.12 must be 64"}};
    for (const auto& [text, complaint] : mistakes) {
        const auto file = folder.write("settings.toml", text);
        EXPECT_THAT([&] { readSettings(file); }, ThrowsMessage<SettingsError>(HasSubstr(complaint)));
    }
    // A file that cannot be found is an error too, not a set of defaults.
    EXPECT_THROW(readSettings(folder.path() / "absent.toml"), SettingsError);
}

TEST(WebLinks, PassOnOnlyWebAddresses) {
    struct Browser : ports::Links {
        void open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    WebLinks links(browser);
    // An address needs http or https in either case, something after the slashes, and no space or
    // line break. The script address fails although it contains a web address, because the scheme
    // must come first.
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:go('https://a')", "--help",
                                "https://a --flag", "https://a\nb", "http://a", "HTTPS://b/?c=d&e"}) {
        links.open(address);
    }
    EXPECT_THAT(browser.opened, ElementsAre("http://a", "HTTPS://b/?c=d&e"));
}

}  // namespace
}  // namespace pellix::services
