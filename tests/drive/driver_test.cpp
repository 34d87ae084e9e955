/*
 * Tests the game driver, first in process through plays() and then as a program run by the shell.
 * One test sends lines that must be refused with a fitting reason; the other compares a script
 * file with standard input, by exit code and by the output.
 */
#include <gmock/gmock.h>

#include "support/scripts.hpp"
#include "support/temp_folder.hpp"

namespace pellix::test {
namespace {

using testing::HasSubstr;

TEST(Driver, RefusesWhatAPlayerCouldNotDoAndChecksThatFail) {
    drive::Driver driver(gamePackage(), {});
    ASSERT_TRUE(plays(driver, "level 2\nview = bg1\nbar = none\nflag n3 = false"));
    const std::pair<const char*, const char*> refusals[]{
        {"tap unicorn", "there is no"}, {"tap backbtn", "hidden"},     {"tap close1", "off the stage"},
        {"tap next_inv", "covered"},    {"tap 2000 5", "not a point"}, {"select 3", "not in the bar"},
        {"view = s2", "is 'bg1'"},      {"wait soon", "bad number"},   {"score 13", "bad number"},
        {"level 3", "no way"},          {"dance", "unknown"},          {"view now", "too many"},
    };
    // One driver takes the lines in turn, so a refused line must not change what later ones rely
    // on: the view is still 'bg1' at the seventh.
    for (const auto& [line, why] : refusals)
        EXPECT_THAT(plays(driver, line).message(), HasSubstr(why)) << line;
}

TEST(Driver, AScriptStopsAtItsFirstErrorAndStandardInputGoesOn) {
    const support::TempFolder folder;
    const std::string script = folder.write("script", "# A comment\nscreen\n\nscreen = levelpage\nadverts\n");
    const auto drive = [&](const std::string& input) {
        const std::string command = PELLIX_DRIVE " " + input + " >" + (folder.path() / "out").string();
        return WEXITSTATUS(std::system(command.c_str()));
    };
    EXPECT_EQ(drive(script), 1);
    EXPECT_EQ(folder.read("out"),
              "ok none\nerror: " + script + " line 4: screen is 'none', not 'levelpage'\n");
    // The shell turns '<' into standard input; there the same error leaves the exit code at 0, and
    // 'adverts' still gets its answer.
    EXPECT_EQ(drive("<" + script), 0);
    EXPECT_EQ(folder.read("out"), "ok none\nerror: screen is 'none', not 'levelpage'\nok 0\n");
}

}  // namespace
}  // namespace pellix::test
