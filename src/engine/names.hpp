#pragma once

#include <string>
#include <string_view>

namespace pellix::engine {

/// A member of a numbered family: "hitobj" and 9 give "hitobj9".
inline std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace pellix::engine
