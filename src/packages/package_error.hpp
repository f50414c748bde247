// Why a package is refused, or its script stopped.
#pragma once

#include <stdexcept>

namespace kelvarn {

class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelvarn
