// The input is the progress file. Whatever it holds, the progress must be in range, and survive being stored.

#include "drive/temporary_folder.hpp"
#include "platform/files/file_store.hpp"
#include "shell/languages.hpp"
#include "shell/progress.hpp"

#include <fstream>

namespace kelvarn {
namespace {

// Unlike assert, this also checks in builds that define NDEBUG, and the abort is what a fuzzer
// records as a finding.
void require(bool condition) {
    if (!condition)
        std::abort();
}

void fuzz(std::string_view input) {
    const TemporaryFolder folder;
    // Binary mode and a stream that closes at once give the store exactly the input's bytes.
    std::ofstream(folder.path() / "Kelvarn.json", std::ios::binary) << input;
    FileStore store(folder.path());
    Progress progress(store);
    require(progress.strloc >= 1 && progress.strloc <= languageCount);
    require(progress.selectCnt >= Progress::openAtFirst && progress.selectCnt <= levelCount);
    require(progress.overallScore() >= 0 && progress.overallTime() >= 0);

    progress.incFunc(Progress::openAtFirst);
    // The first store is still open and is not flushed here, so the comparisons below hold only if
    // the progress was on disk by the time incFunc returned.
    FileStore reopened(folder.path());
    const Progress restored(reopened);
    require(restored.selectCnt == progress.selectCnt && restored.loc1 == progress.loc1);
    require(restored.gameScore.values == progress.gameScore.values);
    require(restored.timeCount.values == progress.timeCount.values);
}

} // namespace
} // namespace kelvarn

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    kelvarn::fuzz({data, size});
    return 0;
}
