// The outside of a package file: a header with the level's number, the content, and an Ed25519 signature of
// both. Whatever fails here throws PackageError.
#pragma once

#include "packages/package_error.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kelvarn {

inline constexpr std::size_t maxPackageBytes = 8 << 20;

using PublicKey = std::array<unsigned char, 32>;
using SecretKey = std::array<unsigned char, 64>;

/// Keys are kept as hexadecimal text.
struct KeyPair {
    std::string publicKey;
    std::string secretKey;
};

KeyPair makeKeyPair();
PublicKey parsePublicKey(std::string_view text);
SecretKey parseSecretKey(std::string_view text);

std::string seal(std::string_view content, int level, const SecretKey& key);
/// The content of `file`, if the owner of `key` has sealed it for `level`.
std::string_view unseal(std::string_view file, int level, const PublicKey& key);

} // namespace kelvarn
