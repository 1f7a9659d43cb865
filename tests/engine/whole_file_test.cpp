// A file is written whole or not at all: a write that fails leaves what stood
// at the path and no temporary beside it, and says why in words.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/whole_file.h"
#include "support/temp_path.h"

using namespace engine;

namespace {

size_t FilesIn(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// While alive, no file of this process may grow past `bytes` (writes beyond fail
// as on a full disk, with EFBIG instead of the signal that would end the test).
struct FileSizeLimit {
    rlimit before{};
    void (*handler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
};

}  // namespace

TEST(WholeFile, ReplacesTheFileOnlyOnceEveryByteIsWritten) {
    const test_support::ScratchDir dir("whole_file_replace");
    const std::string path = dir.Write("dump.json", "old\n");
    EXPECT_EQ(WriteWholeFile(path, "new\n"), "");
    EXPECT_EQ(dir.Read("dump.json"), "new\n");

    const std::string big(1 << 20, 'x');  // past the size limit and the file's own buffer
    {
        FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(WriteWholeFile(path, big), "file too large");
    }
    EXPECT_EQ(dir.Read("dump.json"), "new\n") << "the old content stays";
    EXPECT_EQ(FilesIn(dir.dir), 1u) << "no temporary left beside it";

    // A file streamed in pieces and dropped before its commit leaves no trace either.
    {
        WholeFile file((dir / "trace.jsonl").string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("{}\n"));
    }
    EXPECT_EQ(FilesIn(dir.dir), 1u);
}

// A run killed outright leaves its temporary; a later run that gets the same
// process id (a container's, say) writes over it all the same.
TEST(WholeFile, ATemporaryLeftByAKilledRunOfTheSameProcessIdIsNoHindrance) {
    const test_support::ScratchDir dir("whole_file_stale_temporary");
    dir.Write(".dump.json." + std::to_string(::getpid()) + ".part", "half a dump of a killed run");
    EXPECT_EQ(WriteWholeFile((dir / "dump.json").string(), "new\n"), "");
    EXPECT_EQ(dir.Read("dump.json"), "new\n");
    EXPECT_EQ(FilesIn(dir.dir), 1u) << "the old temporary is gone too";
}

TEST(WholeFile, ADiskFullAtTheLastFlushIsAFailure) {
    // A few bytes stay in the buffer until the commit: its error must count.
    WholeFile file("/dev/full");
    ASSERT_TRUE(file.Open()) << file.Error();
    EXPECT_TRUE(file.Write("{\"frame\": 0}\n"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Error(), "disk full");
    EXPECT_EQ(WriteWholeFile("/dev/full", "x"), "disk full");
    EXPECT_EQ(WriteWholeFile("/dev/null", "x"), "") << "a device is written in place";
}

// A folder whose name no file system takes (over 255 bytes): the check and
// the write both give the system's own reason, and nothing is left.
TEST(WholeFile, AFailureWithNoWordsOfItsOwnGivesTheSystemsReason) {
    const test_support::ScratchDir dir("whole_file_link_loop");
    std::filesystem::create_symlink(dir / "loop", dir / "loop");  // a folder that leads back to itself
    const std::string path = (dir / "loop" / "d.json").string();
    EXPECT_EQ(OutputPathProblem(path), std::strerror(ELOOP));
    EXPECT_EQ(WriteWholeFile(path, "x"), std::strerror(ELOOP));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir), {}), 1) << "only the link";
}

TEST(WholeFile, SaysWhyAPathCannotBeWritten) {
    const test_support::ScratchDir dir("whole_file_reasons");
    const std::string file = dir.Write("file.txt", "x");
    const std::string folder = dir.dir.string();
    const std::pair<std::string, std::string> cases[] = {
        {folder + "/missing/d.json", "no such folder " + folder + "/missing"},
        {file + "/d.json", file + " is not a folder"},
        {folder, "it is a folder"},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_EQ(OutputPathProblem(path), reason) << path;
        EXPECT_EQ(WriteWholeFile(path, "x"), reason) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing")) << "no folder is made";
    EXPECT_EQ(OutputPathProblem(folder + "/d.json"), "");
    EXPECT_EQ(OutputPathProblem("/dev/null"), "");

    std::filesystem::create_directory(dir / "locked");
    const std::string locked = (dir / "locked").string();
    ::chmod(locked.c_str(), 0555);
    if (::geteuid() != 0) {  // the superuser writes into a read-only folder all the same
        const std::string reason = "read-only: no permission to write in " + locked;
        EXPECT_EQ(OutputPathProblem(locked + "/d.json"), reason);
        EXPECT_EQ(WriteWholeFile(locked + "/d.json", "x"), reason);
    }
    ::chmod(locked.c_str(), 0755);
}

// The longest names the file system takes are written like any other, two of
// them alike but for their last bytes each to its own file, and no temporary is
// left; a name too long for the file system is refused by the check.
TEST(WholeFile, NamesUpToTheFileSystemsLongestAreWrittenWholeEachToItsOwnFile) {
    const test_support::ScratchDir dir("whole_file_long_target");
    // Every length near the limit: where the temporary's name just fits or just
    // does not depends on the digits of the process id.
    std::vector<size_t> lengths = {200};
    for (size_t n = 236; n <= 255; ++n) lengths.push_back(n);
    for (size_t length : lengths) {
        const std::string a = std::string(length - 1, 'n') + "a", b = std::string(length - 1, 'n') + "b";
        ASSERT_EQ(OutputPathProblem((dir / a).string()), "") << length;
        WholeFile first((dir / a).string()), second((dir / b).string());
        ASSERT_TRUE(first.Open()) << length << ": " << first.Error();
        ASSERT_TRUE(second.Open()) << length << ": " << second.Error();
        EXPECT_TRUE(first.Write("first") && second.Write("second"));
        EXPECT_TRUE(first.Commit()) << first.Error();
        EXPECT_TRUE(second.Commit()) << second.Error();
        EXPECT_EQ(dir.Read(a), "first") << length;
        EXPECT_EQ(dir.Read(b), "second") << length;
        std::filesystem::remove(dir / a);
        std::filesystem::remove(dir / b);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir)) << "a temporary was left";
    EXPECT_EQ(OutputPathProblem((dir / std::string(256, 'n')).string()), "file name too long");
}
