#include <gmock/gmock.h>

#include "program/process.hpp"
#include "support/scripts.hpp"
#include "support/temp_folder.hpp"

namespace pellix::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Not the stage's shape, so that clicks land only where the stretching is right.
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

/// The real program, installed, on an X server of its own and with no sound card.
class Program : public testing::Test {
protected:
    void SetUp() override {
        Process install("cmake --install " + quoted(PELLIX_BUILD_DIR) + " --prefix " + in("usr") + " >" +
                        in("log"));
        ASSERT_EQ(install.exitCode(), 0);
        ASSERT_TRUE(eventually([&] { return folder.read("display").ends_with('\n'); }));
        setenv("DISPLAY", (':' + std::to_string(std::stoi(folder.read("display")))).c_str(), 1);
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
    }

    std::string in(const std::string& name) const { return quoted(folder.path() / name); }

    void start(const std::string& arguments = "") {
        program.emplace(in("usr/bin/pellix") + ' ' + arguments + " 2>" + in("errors"));
    }

    /// Returns when the program has dealt with what xdotool did.
    void xdotool(const std::string& arguments) {
        ASSERT_EQ(Process("xdotool " + arguments + " >" + in("log")).exitCode(), 0) << arguments;
        // It also sleeps briefly on the X server while it draws, so once is not enough.
        int naps = 0;
        eventually([&] { return (naps += static_cast<int>(program->asleep())) == 5; });
    }

    void click(stage::Point at) {
        xdotool("mousemove " + std::to_string(std::lround(at.x * screenWidth / stage::stageRect.width)) +
                ' ' + std::to_string(std::lround(at.y * screenHeight / stage::stageRect.height)) +
                " click 1");
    }

    /// Plays a script in the driver, and makes each of its taps in the program too, never sooner.
    void replay(const std::string& script) {
        xdotool("search --sync --onlyvisible --name Pellix");
        std::this_thread::sleep_for(1s);
        stage::Duration lastTap{};
        driver.watchTaps([&](stage::Point at) {
            const stage::Duration now = driver.game().stage().now();
            std::this_thread::sleep_for(now - std::exchange(lastTap, now) + 50ms);
            click(at);
        });
        ASSERT_TRUE(plays(driver, script));
        std::this_thread::sleep_for(driver.game().stage().now() - lastTap);
        driver.watchTaps({});
    }

    void quitByTheBackKey() {
        xdotool("key Escape");
        driver.run("back");
        click(driver.reach("yes_btn").value());
        EXPECT_EQ(program->exitCode(), 0);
        EXPECT_EQ(folder.read("errors"), "");
    }

    void expectRefusal(const std::string& arguments, const std::string& reason) {
        start(arguments);
        EXPECT_EQ(program->exitCode(), 1);
        EXPECT_THAT(folder.read("errors"), testing::MatchesRegex("pellix: [^\n]*" + reason + "[^\n]*\n"));
    }

    support::TempFolder folder;
    Process display{"Xvfb -displayfd 1 -noreset -screen 0 " + std::to_string(screenWidth) + 'x' +
                    std::to_string(screenHeight) + "x24 >" + in("display") + " 2>/dev/null"};
    std::optional<Process> program;
    drive::Driver driver{gamePackage(), {}};
};

TEST_F(Program, PlaysAWholeRoomByRealClicks) {
    start();
    replay(readScript("level1"));
    quitByTheBackKey();
    drive::Driver later(gamePackage(), {.dataFolder = folder.path() / "Pellix"});
    EXPECT_GT(later.game().shell().gameScore(1), 0);
}

/// The X server has no GPU, but Mesa stands in for one.
TEST_F(Program, RunsOnOpenGl) {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    start();
    replay("level 1");
    quitByTheBackKey();
}

TEST_F(Program, RefusesBadFilesInOneLine) {
    expectRefusal("--settings " + quoted(folder.write("bad.toml", "[levels\n")), "bad.toml: line 1");
    expectRefusal("--settings " + quoted(folder.write("bad.toml", "levels.digests.8 = 'ab'\n")),
                  "bad.toml: levels.digests.8 must be 64 hexadecimal digits");

    const std::string name = "usr/share/pellix/pellix.zip";
    std::string package = folder.read(name);
    folder.write(name, package.replace(package.size() / 2, 4, "oops"));
    expectRefusal("", "damaged");
    folder.write(name, package.substr(0, package.size() / 2));
    expectRefusal("", "cannot open the package");
    fs::remove(folder.path() / name);
    expectRefusal("", "cannot open the package");
}

}  // namespace
}  // namespace pellix::test
