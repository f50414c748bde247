// The library of assets: files in a folder, or whatever else a reader gives.
#pragma once

#include "stage/symbol.hpp"

#include <filesystem>
#include <functional>

namespace kelvarn {

class SvgLibrary : public Library {
public:
    /// Gives the bytes of an asset, or throws AssetError. Drawings get nothing but through it.
    using Reader = std::function<std::string(const std::string& path)>;

    explicit SvgLibrary(Reader read) : read_(std::move(read)) {}
    static Reader folder(std::filesystem::path directory);

    /// A drawing is read once for as long as anybody holds it.
    DrawingRef drawing(const std::string& path) override;
    std::string bytes(const std::string& path) override { return read_(path); }

private:
    Reader read_;
    std::map<std::string, std::weak_ptr<const Drawing>> drawings_;
};

} // namespace kelvarn
