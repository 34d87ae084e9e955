/*
 * Runs level 8 as a download in the game, against a local HTTPS server, and checks normal play,
 * leaving early, stalls, bad transfers and misbehaving scripts. A test adjusts `settings` and
 * `answer`, starts the level and waits for the download; `held` keeps requests hanging for as long
 * as a test needs. Transfers take real time while the tests pass game time with `wait`, so both
 * have to be given their share.
 */
#include <zip.h>

#include <atomic>

#include "download/fetch.hpp"
#include "download/level_package.hpp"
#include "download/level_server.hpp"
#include "shell/shell_fixture.hpp"

namespace pellix::download {
namespace {

using namespace std::chrono_literals;
using httplib::Response;
using testing::HasSubstr;

/// The real game, with a server that serves the example as level 8 until told otherwise.
class Download : public shell::ShellTest {
protected:
    Download() {
        // Keeps a proxy set in the environment from standing between the game and the local
        // server.
        setenv("no_proxy", "*", 1);
        reset();
    }
    // A request still looping on `held` would never return, so it is let go before the members are
    // destroyed.
    ~Download() override { held = false; }

    void reset() {
        settings = {.levelServer = server.address() + '/',
                    .caFile = folder.write("ca.pem", server.certificatePem())};
        serve(example());
    }

    void serve(const std::string& bytes) {
        // The digest follows the bytes served, so a broken package passes the digest check and has
        // to be caught by a later one.
        settings.digests = {{8, sha256(bytes)}};
        answer = [bytes](Response& response) { response.set_content(bytes, "application/zip"); };
    }

    /// The example's package, with one entry replaced if so asked.
    std::string example(const char* entry = nullptr, const std::string& content = {}) const {
        const auto file = folder.path() / "level.zip";
        std::filesystem::copy_file(PELLIX_EXAMPLE_LEVEL, file,
                                   std::filesystem::copy_options::overwrite_existing);
        zip_t* zip = zip_open(file.c_str(), 0, nullptr);
        if (entry)
            zip_file_add(zip, entry, zip_source_buffer(zip, content.data(), content.size(), 0),
                         ZIP_FL_OVERWRITE);
        // libzip writes the archive only here and has not copied the buffer, so `content` must
        // live until now.
        zip_close(zip);
        return folder.read("level.zip");
    }

    void startLevel() {
        launchToMenu();
        enterLevel(8);
    }

    void awaitDownload() {
        while (game->downloader().busy()) {
            // The sleep lets the transfer go on in real time; the wait passes one frame of game
            // time.
            std::this_thread::sleep_for(5ms);
            wait(stage::displayedFrame);
        }
    }

    void expectFailure(
        const std::string& reason, const std::function<void()>& act = [] {}) {
        testing::internal::CaptureStderr();
        startLevel();
        awaitDownload();
        act();
        wait(5s);
        const std::string log = testing::internal::GetCapturedStderr();
        // The pattern must match the whole log, so the failure has to be reported once and on a
        // single line.
        EXPECT_THAT(log, testing::AllOf(testing::MatchesRegex("level 8 cannot be played: [^\n]*\n"),
                                        HasSubstr(reason)));
        EXPECT_TRUE(root()["loader_mc"].onStage());
        EXPECT_THAT(root()["cont_mc"].children(), testing::IsEmpty());
        EXPECT_EQ(shell().timeCount(8), 0);
        tapAndWait("options");
        tap("levelSelectBtn");
        EXPECT_EQ(screen(), "levelpage");
    }

    std::function<void(Response&)> answer;
    std::atomic<bool> held = false;
    // Declared last and so destroyed first, before `answer` and `held`, which its handler uses.
    // The package sits behind a redirect, so a normal download has to follow one.
    LevelServer server{[this](const httplib::Request& request, Response& response) {
        while (held) std::this_thread::sleep_for(1ms);
        if (request.path == "/game/kelvaro/level8.zip") return response.set_redirect("/moved.zip");
        if (request.path == "/moved.zip") return answer(response);
        response.status = 404;
    }};
};

TEST_F(Download, TheExampleIsPlayedScoredAndStored) {
    for (char& digit : settings.digests[8]) digit = static_cast<char>(std::toupper(digit));
    startLevel();
    EXPECT_TRUE(root()["loader_mc"].onStage());
    awaitDownload();
    EXPECT_FALSE(root()["loader_mc"].onStage());
    EXPECT_FALSE(reaches("flask"));

    tapAndWait("burner", 7s);
    EXPECT_EQ(root()["note"].text(), "Ready");
    EXPECT_EQ(shell().interstitialRequests(), 1);
    tapAndWait("flask", 399ms);
    EXPECT_FALSE(reaches("options"));
    EXPECT_EQ(root()["flask"].position(), (stage::Point{640, 375}));
    // Completes the 400 ms after the tap, 1200 units of `Duration`, by which the score must be up.
    wait(1ms);
    EXPECT_EQ(root()["levelscore_txt"].text(), "714285");
    EXPECT_EQ(game->store().flushed("gameScore8"), 714285);
    EXPECT_EQ(game->store().flushed("timeCount8"), 7);
    tapAndWait("nextbtnn");
    tapAndWait("prevlevel", 1s);
    EXPECT_TRUE(reaches("levl9"));
}

TEST_F(Download, OneThatEndsUnderTheOptionsPanelStartsItsClockWhenThatCloses) {
    held = true;
    startLevel();
    tapAndWait("options", 5s);
    held = false;
    awaitDownload();
    wait(5s);
    // Neither the 5 seconds before the download ends nor the 5 after it count while the panel is
    // open; only the 3 after closing do.
    EXPECT_EQ(shell().timeCount(8), 0);
    tapAndWait("closeOp", 3s);
    EXPECT_EQ(shell().timeCount(8), 3);
    EXPECT_TRUE(reaches("burner"));
}

TEST_F(Download, OneThatThePlayerHasLeftIsDropped) {
    held = true;
    startLevel();
    tapAndWait("options");
    tapAndWait("levelSelectBtn");
    enterLevel(7);
    held = false;
    // Real time for the late answer to arrive, so that a level 8 wrongly kept could show up as a
    // second child.
    std::this_thread::sleep_for(200ms);
    wait(3s);
    EXPECT_EQ(root()["cont_mc"].children().size(), 1U);
    EXPECT_EQ(shell().timeCount(8), 0);
}

TEST_F(Download, AStallEndsTheFetch) {
    held = true;
    EXPECT_THAT([&] { fetch(server.address(), {.caFile = settings.caFile, .longestStall = 1s}, {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("slow|timed out|timeout")));
}

TEST_F(Download, EveryFailureLeavesTheIndicatorUpAndTheOptionsWorking) {
    const auto sendsThenHangsUp = [](std::size_t, std::size_t, httplib::DataSink& sink) {
        return !sink.write("PK", 2);
    };
    // Sends a mebibyte at a time until the client hangs up, so only a size limit can end it.
    const auto neverEnds = [](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(1U << 20U, 'x');
        return sink.write(chunk.data(), chunk.size());
    };
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"no level server", [&] { settings.levelServer.clear(); }},
        {"no digest", [&] { settings.digests.clear(); }},
        {"Failed to connect", [&] { settings.levelServer = "https://127.0.0.1:1"; }},
        {"answered 404", [&] { settings.levelServer += "elsewhere"; }},
        {"only HTTPS", [&] { settings.levelServer = server.address("http://localhost"); }},
        {"only HTTPS",
         [&] { answer = [&](Response& r) { r.set_redirect(server.address("http://localhost")); }; }},
        {"certificate problem", [&] { settings.caFile.clear(); }},
        {"does not match target host", [&] { settings.levelServer = server.address("https://127.0.0.1"); }},
        {"digest is", [&] { settings.digests[8].back() ^= 1; }},
        {"digest is", [&] { settings.digests[8].pop_back(); }},
        {"bytes remaining",
         [&] { answer = [&](Response& r) { r.set_content_provider(99, "a/b", sendsThenHangsUp); }; }},
        {"too large",
         [&] { answer = [&](Response& r) { r.set_chunked_content_provider("a/b", neverEnds); }; }},
        {"not a zip", [&] { serve(example().substr(0, 2000)); }},
        {"damaged", [&] { serve(example().replace(200, 4, "oops")); }},
        {"malformed", [&] { serve(example("scenes/level.json", "{}")); }},
    };
    for (const auto& [reason, arrange] : failures) {
        SCOPED_TRACE(reason);
        // Each case starts from settings that work, so its own change is what makes it fail.
        reset();
        arrange();
        expectFailure(reason);
    }
}

TEST_F(Download, AScriptThatMisbehavesIsStopped) {
    // The newline in 'two lines' must reach the log as a space. 'none of them' appears only if
    // each listed name is nil; otherwise the assert reports 'reached'. The second 'too long'
    // script splits endless work into finite calls by rescheduling itself without delay. Filling t
    // at the powers of two up to 2^61 lets 62 entries pass for a list of about 2^61, which an
    // insert at the front would have to shift. Each `split` schedules two more, so the pending
    // ones double: 2, 4, 8. 0/0 is NaN, which fails ordered comparisons.
    const std::pair<const char*, const char*> scripts[] = {
        {"level.lua:1:", "this is not Lua"},
        {"two lines", "error('two\\nlines')"},
        {"the script failed", "error({})"},
        {"binary chunk", "\x1BLua"},
        {"global 'io'", "io.open('/etc/passwd')"},
        {"none of them",
         "assert(not (os or package or require or load or dofile or loadfile or debug or pcall or "
         "coroutine or setmetatable or ('').rep or string.find or table.move), 'reached') error('none of "
         "them')"},
        {"too long", "while true do end"},
        {"too long", "local function again() for i = 1, 3e6 do end level:after(0, again) end again()"},
        {"list is too long", "local t = {} for i = 61, 0, -1 do t[1 << i] = 1 end table.insert(t, 1, 0)"},
        {"too many", "local function split() level:after(1, split) level:after(1, split) end split()"},
        {"not enough memory", "local s = 'x' while true do s = s .. s end"},
        {"no clip 'options'", "level:find('options')"},
        {"the clip is gone",
         "local b = level:find('burner') b:gotoFrame(2) local flame = b:find('flame') b:gotoFrame(1) "
         "level:after(1, function() flame:frame() end)"},
        {"no such screen", "shell.showScreen('nowhere')"},
        {"out of range", "level:setPosition(0/0, 0)"},
    };
    for (const auto& [reason, script] : scripts) {
        SCOPED_TRACE(script);
        serve(example("level.lua", script));
        expectFailure(reason);
    }
}

TEST_F(Download, AScriptThatFailsInPlayGivesTheOptionsButtonBack) {
    serve(example("level.lua", R"(
        shell.options:setVisible(false)
        shell.ophide:setVisible(true)
        level:find("burner"):onPress(function() error("late") end))"));
    // The script hides the options button and `expectFailure` ends by tapping it, which shows that
    // the failure brought it back.
    expectFailure("late", [&] {
        EXPECT_FALSE(reaches("options"));
        tap("burner");
    });
}

TEST_F(Download, AScriptThatHasLeftItsLevelNoLongerMovesTheShell) {
    serve(example("level.lua",
                  "shell.showScreen('levelpage') shell.scoreFunc8() level:after(1, shell.showLevelScore)"));
    startLevel();
    awaitDownload();
    // Gives the delayed `showLevelScore` time to run. The screen has changed by then, so neither
    // it nor `scoreFunc8` may take effect.
    wait(1s);
    EXPECT_EQ(screen(), "levelpage");
    EXPECT_EQ(game->store().flushed("selectCnt"), std::nullopt);
}

}  // namespace
}  // namespace pellix::download
