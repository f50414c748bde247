/*
 * Turns a level number into a node that plays the downloaded package. The constructor works out an
 * address for each remote level; load checks the settings and starts the fetch, or returns null if
 * they will not do. When the bytes arrive, the handler checks, unpacks and parses them, then
 * passes a PackageHolder to the caller's function. A refused package goes to the log through
 * report, and that function is not called.
 */
#include "packages/remote_packages.hpp"

#include "packages/package_holder.hpp"
#include "packages/seal.hpp"

#include <algorithm>
#include <ostream>

namespace kelvarn {
namespace {

constexpr std::size_t maxReasonBytes = 300;
constexpr int seedCount = 1 << 30;

} // namespace

RemotePackages::RemotePackages(const PackageSource& source, Downloader& downloader,
                               LibraryFactory makeLibrary, Random& random, std::ostream& log)
    : publicKey_(source.publicKey), downloader_(downloader), makeLibrary_(std::move(makeLibrary)),
      random_(random), log_(log) {
    // Slashes at the end are cut: "abc//" has its last other character at 2, so 3 are kept. With
    // no other character, npos + 1 wraps to 0 and the server counts as unset.
    const std::string server = source.server.substr(0, source.server.find_last_not_of('/') + 1);
    if (!server.empty())
        for (int level = roomCount + 1; level <= levelCount; ++level)
            URLArray.at(level) = server + "/game/brenvoll/level" + std::to_string(level) + ".kvl";
}

std::unique_ptr<Pending> RemotePackages::load(int level, Root& root,
                                              std::function<void(std::unique_ptr<Node>)> loaded) {
    PublicKey key;
    try {
        if (URLArray.at(level).empty())
            throw PackageError("no package server is set");
        if (publicKey_.empty())
            throw PackageError("no public key is set");
        key = parsePublicKey(publicKey_);
    } catch (const PackageError& error) {
        report(level, "is not fetched", error.what());
        return nullptr;
    }

    const auto run = [this, level, key, &root, loaded = std::move(loaded)](const Downloader::Result& file) {
        if (!file.error.empty())
            return report(level, "is not run", file.error);
        // unseal comes first, so no byte reaches the unzipper or the parser before the signature
        // has held.
        Package package;
        try {
            package = readPackage(unzipped(unseal(file.bytes, level, key)), makeLibrary_);
        } catch (const PackageError& error) {
            return report(level, "is not run", error.what());
        }
        // The script keeps the callback below, so this loader has to outlive it.
        loaded(std::make_unique<PackageHolder>(
            std::move(package), root, static_cast<int>(random_.next() * seedCount),
            [this, level](const std::string& reason) { report(level, "is stopped", reason); }));
    };
    return downloader_.fetch(URLArray.at(level), run);
}

// The reason may quote the server or the script, which must not get to write lines or steer the terminal.
void RemotePackages::report(int level, const std::string& what, std::string reason) const {
    // min keeps resize from padding a short reason with zero bytes.
    reason.resize(std::min(reason.size(), maxReasonBytes));
    std::ranges::replace_if(
        reason, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    log_ << "kelvarn: level " << level << ' ' << what << ": " << reason << std::endl;
}

} // namespace kelvarn
