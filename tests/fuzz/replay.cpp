// Plays the inputs that fuzzing has kept back through a fuzz target, so that every build meets them again
// without libFuzzer. A finding aborts, which fails the test.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    std::set<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file())
            inputs.insert(entry.path());
    if (inputs.empty()) {
        std::cerr << argv[1] << " holds no inputs\n";
        return 1;
    }
    for (const auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(file), {}};
        std::cout << path.filename().string() << ": " << input.size() << " bytes\n" << std::flush;
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::cout << inputs.size() << " inputs replayed\n";
    return 0;
}
