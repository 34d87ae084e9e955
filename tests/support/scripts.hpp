/*
 * Lets tests play walkthrough scripts against a driver, with one package opened on first use and
 * shared after that. A script is found by name in the walkthroughs folder and read whole. It is
 * then run line by line, and the first runtime error ends it as a failed assertion.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "drive/driver.hpp"

namespace pellix::test {

inline const package::Package& gamePackage() {
    static const package::Package package = package::Package::open(PELLIX_PACKAGE);
    return package;
}

inline std::filesystem::path walkthroughFolder() {
    return std::filesystem::path(PELLIX_TESTS_DIR) / "walkthroughs";
}

// A file that cannot be opened gives an empty string, which `plays` reports as a failure.
inline std::string readScript(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(walkthroughFolder() / (name + ".drive")).rdbuf();
    return text.str();
}

/// Runs the lines of a script up to the first that fails, calling `afterEach` after every one.
inline testing::AssertionResult plays(drive::Driver& driver, const std::string& script,
                                      const std::function<void()>& afterEach = {}) {
    if (script.empty()) return testing::AssertionFailure() << "the script is empty";
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts skipped lines too, so that the number in a failure is the line's place in the
        // script.
        ++number;
        if (drive::Driver::saysNothing(line)) continue;
        try {
            driver.run(line);
            if (afterEach) afterEach();
        } catch (const std::runtime_error& error) {
            return testing::AssertionFailure() << "line " << number << " (" << line << "): " << error.what();
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace pellix::test
