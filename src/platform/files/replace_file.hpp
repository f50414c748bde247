// Writing a file so that a kill, a power cut or a full disk leaves either the old content or the new, whole.
#pragma once

#include <filesystem>
#include <string_view>

namespace kelvarn {

/// Makes the file's folder if need be. Throws std::system_error.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace kelvarn
