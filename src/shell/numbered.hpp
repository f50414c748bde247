// An array that counts from 1, as levels and languages do.
#pragma once

#include <array>
#include <cstddef>

namespace kelvarn {

template <class Value, int count>
struct Numbered {
    std::array<Value, count> values{};

    /// Throws std::out_of_range for a number that there is not.
    Value& operator[](int number) { return values.at(static_cast<std::size_t>(number - 1)); }
    const Value& operator[](int number) const { return values.at(static_cast<std::size_t>(number - 1)); }
};

} // namespace kelvarn
