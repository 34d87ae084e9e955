#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ports/store.hpp"

struct sqlite3;

namespace pellix::services {

/// A store in the file `NAME.sqlite`, read whole when it is opened. A flush is one transaction.
///
/// A file that cannot be read is renamed `NAME.sqlite.unreadable-N` and a new one begun. Where nothing can be
/// written, values last for the run, and each flush tries again with all that is still unwritten.
class SqliteStore : public ports::Store {
public:
    /// Without a folder it lives in memory.
    SqliteStore(const std::optional<std::filesystem::path>& folder, const std::string& name);

    std::optional<double> get(const std::string& key) const override;
    void set(const std::string& key, double value) override;
    void flush() override;

    /// What the next run would find.
    std::optional<double> flushed(const std::string& key) const;

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// Returns SQLite's result code. A failure leaves the store closed and empty.
    int load(const std::filesystem::path& file);
    bool writeUnflushed();

    std::unique_ptr<sqlite3, Close> database_;
    std::map<std::string, double> flushed_;
    std::map<std::string, double> unflushed_;
};

}  // namespace pellix::services
