#include "platform/files/replace_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0)
            fail();
    }
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Until the file is closed. Where the file system has no locks, the work goes on without.
    void lock() const { ::flock(descriptor_, LOCK_EX); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                fail();
        }
    }

    void sync() const {
        if (::fsync(descriptor_) != 0)
            fail();
    }

private:
    [[noreturn]] void fail() const {
        throw std::system_error(errno, std::generic_category(), path_.string());
    }

    fs::path path_;
    int descriptor_;
};

} // namespace

void replaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    // The draft has one name, so that kills leave no litter; two running games must take turns at it.
    folder.lock();

    const fs::path draftPath = file.string() + ".new";
    try {
        const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        draft.write(bytes);
        draft.sync();
        fs::rename(draftPath, file);
    } catch (const std::system_error&) {
        ::unlink(draftPath.c_str());
        throw;
    }
    folder.sync();
}

} // namespace kelvarn
