/*
 * Tests the adverts and the prompt that asks for a rating. Adverts are pictures placed in a
 * temporary folder and then looked for among the strokes the stage would draw. The rating test
 * gives each possible answer in turn and starts the game again on the same data to see whether the
 * prompt returns.
 */
#include "shell/shell_fixture.hpp"
#include "stage/display_list.hpp"

namespace pellix::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Promotions : public ShellTest {
protected:
    /// The file name and place of each advert on the stage.
    std::vector<std::pair<std::string, stage::Rect>> adverts() {
        std::vector<std::pair<std::string, stage::Rect>> shown;
        for (const auto& stroke : stage::displayListOf(root())) {
            const auto* picture = std::get_if<stage::ImageStroke>(&stroke.what);
            // Pictures of the game itself are left out by their path; only those from the
            // temporary folder count.
            if (picture && picture->image->name.starts_with(folder.path().string())) {
                shown.emplace_back(std::filesystem::path(picture->image->name).filename(), picture->place);
            }
        }
        return shown;
    }
};

TEST_F(Promotions, EverySecondRequestShowsTheNextInterstitial) {
    for (const char* name : {"banner.png", "interstitial1.png", "42/banner-42.png", "interstitial3.png"}) {
        folder.write(name, "\x89PNG");
    }
    folder.write("interstitial2.txt", "no picture");
    // The part of the banner key after the slash picks 42/banner-42.png over the general
    // banner.png.
    settings = {.bannerKey = "key-1/42", .interstitialKey = "key-1/43", .advertFolder = folder.path()};
    launchToMenu();
    const auto banner = Pair("banner-42.png", stage::Rect{480, 670, 320, 50});

    // The text file numbered 2 is passed over, so the order is 1, 3 and then 1 again.
    for (const char* expected : {"interstitial1.png", "interstitial3.png", "interstitial1.png"}) {
        enterLevel(7);
        // This request shows nothing new; opening the options panel makes the next one, which
        // brings the picture.
        shell().interAdFun();
        EXPECT_THAT(adverts(), ElementsAre(banner));
        tapAndWait("options");
        EXPECT_THAT(adverts(), ElementsAre(banner, Pair(expected, testing::_)));
        // The advert keeps the buttons beneath it out of reach until it is closed.
        EXPECT_FALSE(reaches("menuBtn"));
        tap("closeAdvert");
        tap("menuBtn");
    }
}

TEST_F(Promotions, AMissingFolderShowsNothing) {
    settings.advertFolder = folder.path() / "absent";
    launchToMenu();
    // Two requests are made because a single one would show nothing in any case.
    shell().interAdFun();
    shell().interAdFun();
    EXPECT_THAT(root()["advertLayer"].children(), IsEmpty());
}

TEST_F(Promotions, OnlyAskMeLaterLetsTheRatingPromptComeBack) {
    settings.storePage = "https://store";
    const struct {
        const char* button;
        const char* text;
        bool comesBack;
        std::size_t pagesOpened;
    } answers[]{{"later_btn", "Ask Me Later", true, 0},
                {"rateNow_btn", "Rate Now", false, 1},
                {"never_btn", "Don't ask again", false, 0}};
    for (const auto& [button, text, comesBack, pagesOpened] : answers) {
        SCOPED_TRACE(button);
        // Removes the previous answer, which would otherwise decide whether the prompt appears in
        // this round.
        std::filesystem::remove_all(folder.path() / "data");
        opened.clear();
        launchToMenu();
        tap("Rate_mc");
        EXPECT_EQ(root()["message_txt"].text(), "Please rate my app!");
        EXPECT_EQ(root()[button]["label_txt"].text(), text);
        tap(button);
        EXPECT_EQ(opened.size(), pagesOpened);
        EXPECT_TRUE(reaches("play_btn"));

        // A new run on the same folder, so the answer has to come from the stored data.
        launchToMenu();
        shell().showScreen("evadepage");
        EXPECT_EQ(reaches(button).has_value(), comesBack);
    }
}

}  // namespace
}  // namespace pellix::shell
