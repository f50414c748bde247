/*
 * Signs level packages and checks them, using libsodium's detached signatures. A sealed file
 * consists of the magic, one byte for the level, the content, and a signature over all that
 * precedes it. seal puts these together in that order; unseal checks size, form, signature and
 * level before it returns the content. Keys are handled outside as hexadecimal text, which the two
 * parse functions turn back into bytes.
 */
#include "packages/seal.hpp"

#include <sodium.h>

#include <span>

namespace kelvarn {
namespace {

// libsodium gets bare pointers to the keys without a length, so a wrong size has to fail at
// compile time.
static_assert(PublicKey{}.size() == crypto_sign_PUBLICKEYBYTES);
static_assert(SecretKey{}.size() == crypto_sign_SECRETKEYBYTES);

constexpr std::string_view magic = "KELVARN1";
constexpr std::size_t headerBytes = magic.size() + 1;

void startSodium() {
    // A repeated call returns 1, so each entry point can simply call this first.
    if (sodium_init() < 0)
        throw PackageError("libsodium cannot start");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hexOf(std::span<const unsigned char> bytes) {
    // sodium_bin2hex also writes a closing zero, so 32 bytes need 65 characters, and the last is
    // dropped again.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

// The message leaves the text out, since it may be a secret.
template <class Key>
Key parseKey(std::string_view text, const std::string& kind) {
    Key key{};
    std::size_t length = 0;
    // Spaces and line ends are skipped, so a key read from a file may end in a newline. With no
    // end pointer, any other stray character is an error; too few digits show up in the length.
    if (sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), " \r\n", &length, nullptr) != 0 ||
        length != key.size())
        throw PackageError("the " + kind + " key is not " + std::to_string(key.size() * 2) +
                           " hexadecimal digits");
    return key;
}

void checkSize(std::string_view file) {
    if (file.size() > maxPackageBytes)
        throw PackageError("the file is larger than " + std::to_string(maxPackageBytes) + " bytes");
}

} // namespace

KeyPair makeKeyPair() {
    startSodium();
    PublicKey publicKey;
    SecretKey secretKey;
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    return {hexOf(publicKey), hexOf(secretKey)};
}

PublicKey parsePublicKey(std::string_view text) {
    return parseKey<PublicKey>(text, "public");
}

SecretKey parseSecretKey(std::string_view text) {
    return parseKey<SecretKey>(text, "secret");
}

std::string seal(std::string_view content, int level, const SecretKey& key) {
    startSodium();
    // The level gets a single byte, so it has to lie between 0 and 255.
    std::string file = std::string(magic) + static_cast<char>(level) + std::string(content);
    std::array<unsigned char, crypto_sign_BYTES> signature;
    crypto_sign_detached(signature.data(), nullptr, bytesOf(file), file.size(), key.data());
    file.append(signature.begin(), signature.end());
    // Checked with the signature included, as unseal will do, so a file that is too large fails
    // when it is made.
    checkSize(file);
    return file;
}

std::string_view unseal(std::string_view file, int level, const PublicKey& key) {
    startSodium();
    checkSize(file);
    // The least size is 9 + 64 = 73 bytes, which also keeps the subtraction below from wrapping.
    if (file.size() < headerBytes + crypto_sign_BYTES || !file.starts_with(magic))
        throw PackageError("the file is not a level package");
    const std::string_view sealed = file.substr(0, file.size() - crypto_sign_BYTES);
    const std::string_view signature = file.substr(sealed.size());
    if (crypto_sign_verify_detached(bytesOf(signature), bytesOf(sealed), sealed.size(), key.data()) != 0)
        throw PackageError("the signature does not hold");
    // Read as unsigned, so that a level above 127 does not turn negative.
    if (const int sealedFor = bytesOf(sealed)[magic.size()]; sealedFor != level)
        throw PackageError("the package is that of level " + std::to_string(sealedFor));
    // A view into the caller's bytes and not a copy: it is valid only as long as they are.
    return sealed.substr(headerBytes);
}

} // namespace kelvarn
