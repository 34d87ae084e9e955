#pragma once

#include <optional>
#include <string>

namespace pellix::ports {

/// Numbers by name that outlive the run. No member fails: what cannot be kept is lost without a word.
class Store {
public:
    virtual ~Store() = default;

    /// Nothing where the key is absent or holds something other than a number.
    virtual std::optional<double> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, double value) = 0;
    /// Writes everything set since the last flush to the device: all of it or none.
    virtual void flush() = 0;
};

}  // namespace pellix::ports
