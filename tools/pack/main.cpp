// kelvarn-pack: makes keys, and makes and checks level packages. See docs/packages.md.

#include "packages/package.hpp"
#include "packages/seal.hpp"
#include "platform/paint/svg_library.hpp"
#include "root/root.hpp"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <system_error>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    return SvgLibrary::folder({})(path);
}

// Replaces whatever the path held, unlike createFile().
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a full disk may show only here. The stream is tested
    // afterwards because its destructor would drop that error.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

/// The file has its mode from the first moment, and never takes the place of another.
void createFile(const fs::path& path, const std::string& text, mode_t mode) {
    // O_EXCL makes the call fail if the name exists, even as a symbolic link. The umask can narrow
    // the mode but not widen it.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "cannot create " + path.string());
    // A short write counts as a failure; it is not resumed.
    const bool written = write(file, text.data(), text.size()) == std::ssize(text);
    // close() stands first in the condition so that the descriptor is released even when the write
    // failed.
    if (close(file) != 0 || !written) {
        fs::remove(path);
        throw std::runtime_error("cannot write " + path.string());
    }
}

/// Only the script and the drawings, so that a key or a note that lies beside them is never published.
Files readLevel(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Names are relative to the level's folder, so "lv/art/door.svg" under "lv" becomes
        // "art/door.svg". Drawings count at any depth, but the script only at exactly scriptPath.
        // The extension's case matters: "door.SVG" is left out.
        const fs::path path = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && (path == scriptPath || path.extension() == ".svg"))
            files[path.generic_string()] = readFile(entry.path());
    }
    return files;
}

/// Reads the archive as the game will, short of running it.
void check(std::string_view archive) {
    // The result is dropped, so a bad archive stops the caller only by an exception.
    readPackage(unzipped(archive), [](auto read) { return std::make_unique<SvgLibrary>(std::move(read)); });
}

void keygen(const std::string& prefix) {
    const KeyPair keys = makeKeyPair();
    // Stays outside the try block: if the name is taken, this throws and the key already there is
    // kept.
    createFile(prefix + ".key", keys.secretKey + "\n", 0600);
    try {
        createFile(prefix + ".pub", keys.publicKey + "\n", 0644);
    } catch (const std::exception&) {
        // The secret key was made by this call, so removing it leaves no half pair and lets the
        // same prefix be used again.
        fs::remove(prefix + ".key");
        throw;
    }
}

void pack(const fs::path& folder, int level, const fs::path& keyFile, const fs::path& output) {
    const Files files = readLevel(folder);
    if (!files.contains(scriptPath))
        throw std::runtime_error(folder.string() + " has no " + scriptPath);
    const std::string archive = zipped(files);
    check(archive);
    // The key is read and the seal made before writeFile() opens the output, so a failure in
    // either leaves an earlier package untouched.
    writeFile(output, seal(archive, level, parseSecretKey(readFile(keyFile))));
}

void verify(const fs::path& file, int level, const fs::path& keyFile) {
    check(unseal(readFile(file), level, parsePublicKey(readFile(keyFile))));
    std::cout << file.string() << " is a good package of level " << level << '\n';
}

int run(int argc, char** argv) {
    // The subcommands share these variables, and the callbacks capture them by reference because
    // they are filled only during parsing. The subject is a key prefix, a folder or a package,
    // depending on the command.
    std::string subject;
    std::string keyFile;
    std::string output;
    int level = 0;
    const auto addLevel = [&](CLI::App* command) {
        command->add_option("--level", level, "The level's number")
            ->required()
            ->check(CLI::Range(roomCount + 1, levelCount));
    };

    CLI::App app("Makes and checks Kelvarn's level packages.", "kelvarn-pack");
    app.require_subcommand(1);

    CLI::App* command = app.add_subcommand("keygen", "Write a new key pair to PREFIX.pub and PREFIX.key");
    command->add_option("PREFIX", subject)->required();
    command->callback([&] { keygen(subject); });

    command = app.add_subcommand("pack", "Make a signed package of a folder's script and drawings");
    command->add_option("DIR", subject)->required();
    addLevel(command);
    command->add_option("--key", keyFile, "The file of the secret key")->required();
    command->add_option("-o,--output", output, "The package to write")->required();
    command->callback([&] { pack(subject, level, keyFile, output); });

    command = app.add_subcommand("verify", "Check a package as the game does");
    command->add_option("FILE", subject)->required();
    addLevel(command);
    command->add_option("--pub", keyFile, "The file of the public key")->required();
    command->callback([&] { verify(subject, level, keyFile); });

    // Runs the chosen callback too. The macro turns parse errors and help requests into an exit
    // code returned from here; exceptions from the commands' own work pass on to main().
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace
} // namespace kelvarn

int main(int argc, char** argv) {
    try {
        return kelvarn::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "kelvarn-pack: " << error.what() << '\n';
        return 1;
    }
}
