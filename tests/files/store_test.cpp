/*
 * Fills Kelvarn.json by hand or through a FileStore and reads it back with another FileStore, so
 * that what counts is what reached the disk. The cases go from a plain round trip through damaged
 * values and unparsable files to a write that fails and a process killed while flushing. Counting
 * the folder's entries shows whether drafts or set-aside files stay behind.
 */
#include "drive/temporary_folder.hpp"
#include "platform/files/file_store.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    void write(const std::string& bytes) const { std::ofstream(file) << bytes; }
    // A file that cannot be opened reads as an empty string, so a caller that must tell missing
    // from empty has to check existence as well.
    static std::string read(const fs::path& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    auto fileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    // These three are initialised in order of declaration, each from the one before, so they must
    // not be reordered.
    TemporaryFolder temporary;
    fs::path folder = temporary.path();
    fs::path file = folder / "Kelvarn.json";
};

TEST_F(StoreTest, KeepsWhatWasFlushedInAFolderThatItMakes) {
    FileStore store(folder / "not/yet");
    store.set("gameScore3", 41666);
    store.set("timeCount3", 0);
    store.set("loc1", "\"日本語\"\n");
    store.flush();
    // Set after the flush, while the store is still open, so the reopened store must not know it.
    store.set("strloc", 7);

    const FileStore reopened(folder / "not/yet");
    EXPECT_EQ(reopened.number("gameScore3"), 41666);
    EXPECT_EQ(reopened.number("timeCount3"), 0);
    EXPECT_EQ(reopened.text("loc1"), "\"日本語\"\n");
    EXPECT_EQ(reopened.text("gameScore3"), std::nullopt);
    EXPECT_EQ(reopened.number("strloc"), std::nullopt);
}

TEST_F(StoreTest, ADamagedValueIsAbsentAndTheOthersAreKept) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The last but one is 2^63, one more than a signed 64-bit integer holds. The deep value is
    // valid JSON that strains a parser recursing once per bracket. By contrast the neighbour 10.0
    // below is whole and counts as 10.
    const std::vector<std::string> damaged{
        "\"7\"", "7.5", "null", "true", "{}", "1e300", "9223372036854775808", deep};
    for (const std::string& value : damaged) {
        SCOPED_TRACE(value.substr(0, 30));
        write(R"({"selectCnt": 10.0, "strloc": )" + value + R"(, "timeCount1": 120})");
        FileStore store(folder);
        EXPECT_EQ(store.number("strloc"), std::nullopt);
        store.flush();
        EXPECT_EQ(FileStore(folder).number("selectCnt"), 10);
        EXPECT_EQ(FileStore(folder).number("timeCount1"), 120);
        EXPECT_EQ(fileCount(), 1);
    }
}

TEST_F(StoreTest, EachUnparsableFileIsSetAsideUnderANameOfItsOwn) {
    // An empty file, a truncated one, an array in place of an object, bytes that are not UTF-8,
    // and two objects in a row. The truncated one still shows a strloc of 3, which must not be
    // salvaged.
    const std::vector<std::string> wrecks{"", R"({"strloc": 3, "lo)", "[3]", "\xff\xfe", "{} {}"};
    for (const std::string& wreck : wrecks) {
        write(wreck);
        FileStore store(folder);
        EXPECT_EQ(store.number("strloc"), std::nullopt);
        store.set("strloc", 2);
        store.flush();
        EXPECT_EQ(FileStore(folder).number("strloc"), 2);
    }
    for (std::size_t i = 0; i < wrecks.size(); ++i) {
        const fs::path aside = file.string() + ".damaged-" + std::to_string(i + 1);
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(read(aside), wrecks[i]);
    }
}

TEST_F(StoreTest, AFullDiskLeavesTheOldStoreAndIsReported) {
    write(R"({"strloc": 3})");
    // With SIGXFSZ ignored, a write beyond the limit fails instead of killing the process, so 1000
    // bytes of room act as a full disk for a value of 2000. EXPECT_EXIT runs this in a child
    // process, which keeps the limit away from the other tests.
    const auto flushOntoFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &room);
        FileStore store(folder);
        store.set("loc1", std::string(2000, 'x'));
        store.flush();
        _exit(0);
    };
    EXPECT_EXIT(flushOntoFullDisk(), testing::ExitedWithCode(0), "progress is not stored");
    EXPECT_EQ(read(file), R"({"strloc": 3})");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesTheOldStoreOrTheNew) {
    const auto storeGeneration = [](FileStore& store, std::int64_t generation) {
        store.set("first", generation);
        store.set("padding", std::string(10'000, 'x'));
        store.set("the last", generation);
        store.flush();
    };
    FileStore initial(folder);
    storeGeneration(initial, 0);

    std::mt19937 random(1);
    std::int64_t generation = 0;
    for (int kills = 0; kills < 300; ++kills) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileStore store(folder);
            close(started[1]);
            for (int flushes = 0; flushes < 10'000; ++flushes)
                storeGeneration(store, ++generation);
            _exit(0);
        }
        // The parent must give up its own write end, or the read below would not see the end of
        // the pipe. It returns 0 once the child has opened its store and closed its end, so the
        // random delay falls into the flushing.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(::read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const FileStore survivor(folder);
        // The child counts in its own copy of generation, so the parent learns the number from the
        // file. If 5 was stored and the child dies while storing 8, 7 or 8 may remain, but not
        // less than 5. An absent value compares less than a number and fails too.
        ASSERT_GE(survivor.number("first"), generation);
        ASSERT_EQ(survivor.number("first"), survivor.number("the last"));
        generation = *survivor.number("first");
    }
    EXPECT_GT(generation, 0);
    EXPECT_LE(fileCount(), 2) << "the store and at most one draft";
}

} // namespace
} // namespace kelvarn
