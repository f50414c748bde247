/*
 * Packs a map of files into zip bytes and unpacks such bytes again, using libzip on buffers in
 * memory. Both directions wrap libzip's handles in owning pointers, so an exception on the way
 * frees them. As libzip takes over some handles only when a call succeeds, ownership is given up
 * just after the success is checked. Unpacking enforces limits on the number of files, the length
 * of paths and the total size.
 */
#include "packages/archive.hpp"

#include <zip.h>

#include <array>
#include <ctime>
#include <memory>

namespace kelvarn {
namespace {

constexpr zip_int64_t maxFiles = 64;
constexpr std::size_t maxPathBytes = 256;
constexpr std::size_t maxUnpackedBytes = 16 << 20;

struct ZipDeleter {
    // Discarding drops unwritten changes, so an archive abandoned by an exception is never
    // written.
    void operator()(zip_t* zip) const { zip_discard(zip); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

using Zip = std::unique_ptr<zip_t, ZipDeleter>;
using ZipFile = std::unique_ptr<zip_file_t, ZipDeleter>;
using Source = std::unique_ptr<zip_source_t, ZipDeleter>;

void checkRead(bool succeeded) {
    if (!succeeded)
        throw PackageError("the archive is damaged");
}

void checkWritten(bool succeeded) {
    if (!succeeded)
        throw PackageError("the archive cannot be made");
}

Source sourceOf(std::string_view bytes) {
    // The 0 tells libzip not to free the bytes. It does not copy them either, so they must outlive
    // every use of the source.
    return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

/// The archive takes a share in `source` of its own.
Zip open(const Source& source, int flags) {
    Zip zip(zip_open_from_source(source.get(), flags, nullptr));
    // A successful open takes over the caller's reference. The extra one lets the Source and the
    // archive each release their own, so unzipped can pass a temporary.
    if (zip)
        zip_source_keep(source.get());
    return zip;
}

/// Zip dates are in local time, so this gives the same date in every time zone.
std::time_t fixedDate() {
    // Year 100 counts from 1900, and -1 leaves it to mktime to find out whether summer time
    // applies.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

/// Takes what it reads from `room`. The size that the archive declares may be a lie, and is not asked.
std::string readEntry(zip_t* zip, zip_uint64_t index, std::size_t& room) {
    const ZipFile file(zip_fopen_index(zip, index, 0));
    checkRead(file != nullptr);
    std::string bytes;
    std::array<char, 1 << 14> chunk;
    // A length of 0 is the end of the entry, and a negative one is an error.
    while (const zip_int64_t length = zip_fread(file.get(), chunk.data(), chunk.size())) {
        checkRead(length > 0);
        bytes.append(chunk.data(), static_cast<std::size_t>(length));
        // Checked after each chunk, so an entry overruns the room by at most 16 KiB before it is
        // refused.
        if (bytes.size() > room)
            throw PackageError("the archive unpacks to more than " + std::to_string(maxUnpackedBytes) +
                               " bytes");
    }
    // The room is shared by the whole archive: after a file of 10 MiB, 6 MiB are left for all the
    // others.
    room -= bytes.size();
    return bytes;
}

} // namespace

std::string zipped(const Files& files) {
    // This source starts empty and receives the archive. Its own reference keeps it alive after
    // zip_close, so that the result can be read back.
    const Source buffer = sourceOf({});
    Zip zip = open(buffer, ZIP_TRUNCATE);
    checkWritten(zip != nullptr);
    for (const auto& [path, bytes] : files) {
        Source source = sourceOf(bytes);
        const zip_int64_t index = zip_file_add(zip.get(), path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        checkWritten(index >= 0);
        // The archive owns the source only once the adding has succeeded; before that, the Source
        // must still free it.
        std::ignore = source.release();
        zip_file_set_mtime(zip.get(), static_cast<zip_uint64_t>(index), fixedDate(), 0);
    }
    // Closing reads the added bytes and writes the archive into the buffer. It frees the handle
    // only on success, hence the release after the check.
    checkWritten(zip_close(zip.get()) == 0);
    std::ignore = zip.release();

    zip_stat_t status;
    checkWritten(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
    std::string archive(status.size, '\0');
    checkWritten(zip_source_read(buffer.get(), archive.data(), archive.size()) == std::ssize(archive));
    return archive;
}

Files unzipped(std::string_view archive) {
    const Zip zip = open(sourceOf(archive), ZIP_RDONLY);
    checkRead(zip != nullptr);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // Checked before anything is unpacked.
    if (count > maxFiles)
        throw PackageError("the archive holds more than " + std::to_string(maxFiles) + " files");

    Files files;
    std::size_t room = maxUnpackedBytes;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* path = zip_get_name(zip.get(), index, 0);
        checkRead(path != nullptr && std::string_view(path).size() <= maxPathBytes);
        // A map would silently keep just the first of two equal paths, so a failed insertion is an
        // error.
        if (!files.emplace(path, readEntry(zip.get(), index, room)).second)
            throw PackageError(std::string("the archive holds two of ") + path);
    }
    return files;
}

} // namespace kelvarn
