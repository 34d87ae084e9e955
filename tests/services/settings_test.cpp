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
using testing::ThrowsMessage;

TEST(Settings, TheExampleIsAcceptedAndSetsNothing) {
    const auto settings = readSettings(PELLIX_TESTS_DIR "/../settings.example.toml");
    EXPECT_TRUE(settings.levelServer.empty() && settings.digests.empty() && settings.caFile.empty() &&
                settings.walkthroughs.empty() && settings.advertFolder.empty());
}

TEST(Settings, TakesLevelsByNumberAndPathsFromTheFilesFolder) {
    const support::TempFolder folder;
    const auto settings = readSettings(folder.write("settings.toml", R"(
        levels = { server = "https://example.org", ca_file = "/ca.pem", digests = { 8 = "aa", 12 = "bb" } }
        links.walkthroughs.1 = "video"
        adverts.folder = "pictures")"));
    EXPECT_EQ(settings.levelServer, "https://example.org");
    EXPECT_THAT(settings.digests, ElementsAre(Pair(8, "aa"), Pair(12, "bb")));
    EXPECT_THAT(settings.walkthroughs, ElementsAre(Pair(1, "video")));
    EXPECT_EQ(settings.caFile, "/ca.pem");
    EXPECT_EQ(settings.advertFolder, folder.path() / "pictures");
}

TEST(Settings, AMistakeIsNamed) {
    const support::TempFolder folder;
    const std::pair<const char*, const char*> mistakes[]{{"\n[levels", "line 2"},
                                                         {"levels.sever = 'x'", "no setting levels.sever"},
                                                         {"levels.digests.7 = 'x'", "levels.digests.7"},
                                                         {"links.store = 3", "links.store must be a text"}};
    for (const auto& [text, complaint] : mistakes) {
        const auto file = folder.write("settings.toml", text);
        EXPECT_THAT([&] { readSettings(file); }, ThrowsMessage<SettingsError>(HasSubstr(complaint)));
    }
    EXPECT_THROW(readSettings(folder.path() / "absent.toml"), SettingsError);
}

TEST(WebLinks, PassOnOnlyWebAddresses) {
    struct Browser : ports::Links {
        void open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    WebLinks links(browser);
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:go('https://a')", "--help",
                                "https://a --flag", "https://a\nb", "http://a", "HTTPS://b/?c=d&e"}) {
        links.open(address);
    }
    EXPECT_THAT(browser.opened, ElementsAre("http://a", "HTTPS://b/?c=d&e"));
}

}  // namespace
}  // namespace pellix::services
