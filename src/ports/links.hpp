#pragma once

#include <string>

namespace pellix::ports {

class Links {
public:
    virtual ~Links() = default;

    /// Opens an address in the browser.
    virtual void open(const std::string& address) = 0;
};

}  // namespace pellix::ports
