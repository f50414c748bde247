/*
 * Owns a uniquely named folder under the system's temporary path for as long as the object lives.
 */
#include "drive/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>

namespace kelvarn {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kelvarn-XXXXXX";
    // mkdtemp writes the final name over the six X's in place.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace kelvarn
