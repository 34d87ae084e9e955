/*
 * Tests a key and number store kept in an SQLite file, using real files in a temporary folder.
 * Values go in with set, reach the disk with flush and are read back through a freshly opened
 * store. The harder cases damage or lock the file, kill a writing process, or take away the room
 * to write, and then check what a later store finds.
 */
#include "services/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/temp_folder.hpp"

namespace pellix::services {
namespace {

class StoreOnDisk : public testing::Test {
protected:
    SqliteStore open() const { return {folder.path(), "Pellix"}; }

    // The store is closed on return, so a later open sees just what reached the disk.
    void save(const std::string& key, double value) const {
        SqliteStore store = open();
        store.set(key, value);
        store.flush();
    }

    /// Another program's hold on the file, which lasts as long as the result.
    auto meddle(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder.path() / "Pellix.sqlite").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing the connection also rolls back its open transaction. A caller that ignores the
        // result therefore closes it at the end of the statement.
        return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(database, sqlite3_close);
    }

    support::TempFolder folder;
};

TEST_F(StoreOnDisk, KeepsOnlyWhatWasFlushed) {
    {
        SqliteStore store = open();
        store.set("kept", 41666);
        store.flush();
        store.set("dropped", 1);
        // The writing store sees its own unflushed value, but closing it does not flush.
        EXPECT_EQ(store.get("dropped"), 1);
    }
    EXPECT_EQ(open().get("kept"), 41666);
    EXPECT_EQ(open().get("dropped"), std::nullopt);
}

TEST_F(StoreOnDisk, HoldsOneWholeFlushWheneverItIsKilled) {
    constexpr int keys = 25;
    const auto flushRound = [](SqliteStore& store) {
        // Every key gets the same round number, so a half-written flush would show up as keys that
        // differ.
        const double round = store.get("0").value_or(0) + 1;
        for (int key = 0; key < keys; ++key) store.set(std::to_string(key), round);
        store.flush();
    };
    for (int life = 0; life < 20; ++life) {
        {
            SqliteStore store = open();
            flushRound(store);
        }
        // The parent's store is closed before this point, because an SQLite connection must not be
        // carried across a fork.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run the rest of the test or its
            // cleanup.
            for (SqliteStore store = open();;) flushRound(store);
        }
        // The delay grows from 3000 to 16870 microseconds over the twenty lives, to move the kill
        // through different moments of a flush.
        std::this_thread::sleep_for(std::chrono::microseconds{3000 + 730 * life});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SqliteStore store = open();
        // The parent flushes at least one round per life, so after life 0 the count is at least 1,
        // and after life 19 at least 20.
        ASSERT_GT(store.get("0"), life);
        for (int key = 1; key < keys; ++key) ASSERT_EQ(store.get(std::to_string(key)), store.get("0"));
    }
}

TEST_F(StoreOnDisk, SetsAsideEachFileThatItCannotRead) {
    save("old", 1);
    const std::string cutShort = folder.read("Pellix.sqlite").substr(0, 5000);
    int number = 0;
    for (const std::string& damaged : {std::string(600, 'x'), cutShort}) {
        folder.write("Pellix.sqlite", damaged);
        save("new", ++number);
        EXPECT_EQ(open().get("new"), number);
        // The damaged bytes are kept unchanged under the next free number: the first file as 1,
        // the second as 2.
        EXPECT_EQ(folder.read("Pellix.sqlite.unreadable-" + std::to_string(number)), damaged);
    }
}

TEST_F(StoreOnDisk, LeavesALockedFileWhereItIs) {
    save("old", 1);
    {
        // The exclusive transaction lasts until the end of the block, so the save inside it cannot
        // reach the file and the old value stays.
        const auto lock = meddle("BEGIN EXCLUSIVE");
        save("old", 2);
    }
    EXPECT_EQ(open().get("old"), 1);
}

TEST_F(StoreOnDisk, TakesAValueThatIsNoNumberAsAbsent) {
    save("number", 7);
    // The last row has no key at all; it must not disturb the reading of the others.
    meddle("INSERT INTO entries VALUES ('text', 'many'), ('blob', x'00'), ('null', NULL), (NULL, 3)");
    const SqliteStore store = open();
    for (const char* key : {"text", "blob", "null"}) EXPECT_EQ(store.get(key), std::nullopt) << key;
    EXPECT_EQ(store.get("number"), 7);
}

TEST_F(StoreOnDisk, CarriesOnWhileTheDiskIsFullAndCatchesUpAfterwards) {
    SqliteStore store = open();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to zero. The hard limit stays, since the soft one could not be
    // raised above it again.
    const rlimit full{0, usual.rlim_max};
    // Writing past the limit raises this signal, which would end the process by default; when it
    // is ignored, the write just fails.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.set("score", 5);
    store.flush();
    // The limit goes back before the handler, so the default action is never in force while the
    // limit is zero.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(store.get("score"), 5);
    // The value is known in memory but not yet on disk; the next flush, with no new set, must
    // write it.
    EXPECT_EQ(store.flushed("score"), std::nullopt);
    store.flush();
    EXPECT_EQ(open().get("score"), 5);
}

TEST_F(StoreOnDisk, LastsForTheRunWhereNoFolderCanBeMade) {
    // The parent of the wanted folder is a plain file, so the folder cannot be created.
    SqliteStore store(folder.write("file", "") / "data", "Pellix");
    store.set("score", 5);
    store.flush();
    EXPECT_EQ(store.get("score"), 5);
}

}  // namespace
}  // namespace pellix::services
