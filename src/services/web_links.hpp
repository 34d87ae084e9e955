#pragma once

#include <string>

#include "ports/links.hpp"

namespace pellix::services {

/// Passes on only http and https addresses. The system would open anything else with whatever claims it.
class WebLinks : public ports::Links {
public:
    explicit WebLinks(ports::Links& browser) : browser_(browser) {}

    void open(const std::string& address) override;

private:
    ports::Links& browser_;
};

}  // namespace pellix::services
