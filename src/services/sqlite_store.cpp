/*
 * Keeps named numbers in two maps: flushed_ mirrors what the file holds, and unflushed_ holds what
 * has been set since. Reading looks at the newer map first, and writing touches only memory until
 * flush sends the whole of unflushed_ in one transaction. The constructor loads the file once, and
 * if it seems damaged moves it aside and loads a fresh one under the same name. If that fails too,
 * the store goes on without a database.
 */
#include "services/sqlite_store.hpp"

#include <sqlite3.h>

namespace pellix::services {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another run of the game to end its flush.
constexpr int busyMilliseconds = 250;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null on failure, which stepping reports in its turn.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int readAll(sqlite3* database, std::map<std::string, double>& values) {
    // A NUMERIC column turns a value such as 1.0 into an integer, so both number types are
    // accepted. Rows of other types are skipped.
    const Statement rows = prepare(database,
                                   "SELECT key, value FROM entries "
                                   "WHERE typeof(key) = 'text' AND typeof(value) IN ('integer', 'real')");
    if (!rows) return sqlite3_errcode(database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(rows.get(), 0));
        // SQLite gives null for a blob of no length, so an empty key is left out.
        if (key)
            values[{key, key + sqlite3_column_bytes(rows.get(), 0)}] = sqlite3_column_double(rows.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

/// A file that is only locked, or on a disk that takes no writing, may well be sound.
bool meansUnreadable(int result) {
    return result != SQLITE_OK && result != SQLITE_BUSY && result != SQLITE_READONLY && result != SQLITE_FULL;
}

bool setAside(const fs::path& file) {
    std::error_code error;
    std::string aside;
    // Takes the first free number: if "-1" exists, "-2" is tried. The empty name forces the first
    // pass.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = file.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(file, aside, error);
    if (error) return false;
    // SQLite would take a journal left under the old name as belonging to the new database. Often
    // there is none, so a failure here is ignored.
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    return true;
}

std::optional<double> valueIn(const std::map<std::string, double>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace

void SqliteStore::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const std::optional<fs::path>& folder, const std::string& name) {
    if (!folder) {
        load(":memory:");
        return;
    }
    std::error_code ignored;
    fs::create_directories(*folder, ignored);
    const fs::path file = *folder / (name + ".sqlite");
    // load closes the database when it fails, so the file is not held open by this store while it
    // is renamed. If the file cannot be moved, no second load is tried.
    if (meansUnreadable(load(file)) && setAside(file)) load(file);
}

std::optional<double> SqliteStore::get(const std::string& key) const {
    const auto newer = valueIn(unflushed_, key);
    return newer ? newer : flushed(key);
}

void SqliteStore::set(const std::string& key, double value) {
    // A key without a value compares unequal to every number, so its first value is kept. An
    // unchanged value adds nothing to write.
    if (get(key) != value) unflushed_[key] = value;
}

void SqliteStore::flush() {
    // Without a database the values stay in unflushed_, where get still finds them.
    if (!database_ || unflushed_.empty()) return;
    sqlite3* const database = database_.get();
    // IMMEDIATE asks for the write lock at the start, so a wait for another run happens here and
    // not halfway through the writing.
    if (execute(database, "BEGIN IMMEDIATE") == SQLITE_OK && writeUnflushed() &&
        execute(database, "COMMIT") == SQLITE_OK) {
        // Only after the commit, so that flushed_ keeps telling what is in the file.
        for (const auto& [key, value] : unflushed_) flushed_[key] = value;
        unflushed_.clear();
    } else {
        // unflushed_ is kept whole for the next flush. If BEGIN itself failed, this fails
        // harmlessly.
        execute(database, "ROLLBACK");
    }
}

std::optional<double> SqliteStore::flushed(const std::string& key) const {
    return valueIn(flushed_, key);
}

int SqliteStore::load(const fs::path& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a handle even when opening fails, and it must be closed, so it is
    // owned before the result is tested.
    database_.reset(database);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(database, busyMilliseconds);
        result =
            execute(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value NUMERIC)");
    }
    if (result == SQLITE_OK) result = readAll(database, flushed_);
    if (result != SQLITE_OK) {
        database_.reset();
        // readAll may have stopped partway, and half the entries must not pass for the whole.
        flushed_.clear();
    }
    return result;
}

bool SqliteStore::writeUnflushed() {
    const Statement write = prepare(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    if (!write) return false;
    for (const auto& [key, value] : unflushed_) {
        // A null destructor tells SQLite not to copy the text; the key stays in the map,
        // unchanged, until the step is done.
        sqlite3_bind_text(write.get(), 1, key.c_str(), -1, nullptr);
        sqlite3_bind_double(write.get(), 2, value);
        if (sqlite3_step(write.get()) != SQLITE_DONE) return false;
        // A statement must be reset before it can be bound again.
        sqlite3_reset(write.get());
    }
    return true;
}

}  // namespace pellix::services
