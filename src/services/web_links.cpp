/*
 * Checks an address by its text alone, and drops one that fails without telling the caller.
 */
#include "services/web_links.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace pellix::services {
namespace {

bool continuesAfter(std::string_view scheme, std::string_view address) {
    const auto sameLetter = [](char wanted, unsigned char given) { return wanted == std::tolower(given); };
    return address.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), sameLetter);
}

bool breaksAnAddress(unsigned char letter) {
    return letter == ' ' || std::iscntrl(letter) != 0;
}

}  // namespace

void WebLinks::open(const std::string& address) {
    const bool web = continuesAfter("http://", address) || continuesAfter("https://", address);
    if (web && std::none_of(address.begin(), address.end(), breaksAnAddress)) browser_.open(address);
}

}  // namespace pellix::services
