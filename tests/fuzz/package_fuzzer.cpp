// No fuzzer forges a signature, so the input is also offered to each of the layers behind it: as an archive,
// and as a script and a drawing with a form feed between them, which are then run, touched and painted.

#include "packages/package_holder.hpp"
#include "packages/seal.hpp"
#include "platform/paint/painter.hpp"
#include "platform/paint/svg_library.hpp"

namespace kelvarn {
namespace {

constexpr int level = 9;

class BareRoot : public Root {
public:
    int lev() const override { return level; }
    Node& ophide() override { return part_; }
    Node& options() override { return part_; }
    void interAdFun() override {}
    void startClock(int /*level*/) override {}
    void scoreFunc(int /*level*/) override {}
    void incFunc() override {}
    void showScreen(std::string_view /*label*/) override { holder->remove(); }

    Node* holder = nullptr;

private:
    Node part_;
};

void play(const Files& files) {
    Package package = readPackage(files, [](auto read) { return std::make_unique<SvgLibrary>(read); });
    BareRoot root;
    Stage stage;
    for (const auto& drawing : package.drawings)
        stage.root().add(rootOf(drawing.second));
    root.holder = &stage.root().add(
        std::make_unique<PackageHolder>(std::move(package), root, 1, [](const std::string&) {}));

    Painter painter(128, 72);
    for (int step = 0; step < 2; ++step) {
        stage.advance(50ms);
        stage.pointerDown({20, 20});
        stage.pointerUp({20, 20});
        painter.paint(stage);
    }
}

/// A refusal is the right answer to nearly everything. Any other exception is a finding.
void offer(const Callback& attempt) {
    try {
        attempt();
    } catch (const PackageError&) {
    }
}

void fuzz(std::string_view input) {
    static const PublicKey key = parsePublicKey(makeKeyPair().publicKey);
    offer([&] {
        unseal(input, level, key);
        std::abort();
    });
    offer([&] { play(unzipped(input)); });
    if (const std::size_t cut = input.find('\f'); cut != std::string_view::npos)
        offer([&] {
            play({{scriptPath, std::string(input.substr(0, cut))},
                  {"a.svg", std::string(input.substr(cut + 1))}});
        });
}

} // namespace
} // namespace kelvarn

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    kelvarn::fuzz({data, size});
    return 0;
}

// Fontconfig keeps its caches by offsets, which the leak checker cannot follow. The name is the sanitizer's.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
