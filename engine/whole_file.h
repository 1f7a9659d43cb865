#pragma once
// Every file the program writes appears whole or not at all. The bytes go to a
// temporary file beside the target, which takes the target's name only once
// every byte is written and the file is closed without error; on any failure
// the temporary goes and the target keeps what it held. A target that exists
// and is not a regular file (a terminal, /dev/null, a pipe) is written in place.
#include <string>
#include <string_view>

namespace engine {

class WholeFile {
public:
    explicit WholeFile(std::string path);
    ~WholeFile();  // drops what was not committed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Each returns false on failure and leaves the reason in Error(); after a
    // failure the file is dropped and every further call fails.
    bool Open();
    bool Write(std::string_view bytes);
    // Writes what is buffered, closes and gives the target its new content.
    bool Commit();
    // Leaves the target as it was.
    void Drop();

    const std::string& Path() const { return path_; }
    // Why the last call failed: "disk full", "no such folder out" and the like.
    const std::string& Error() const { return error_; }

private:
    bool Flush();
    bool Fail(int err);

    std::string path_;
    std::string temp_;    // empty when writing in place
    std::string buffer_;  // bytes not yet handed to the system
    std::string error_;
    int fd_ = -1;
    bool failed_ = false;
};

// Writes `bytes` as the whole of `path`: empty on success, else the reason.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// Why a file could not be written at `path`, or empty: its folder is missing,
// is not a folder or is read-only, or the path names a folder. Runs check their
// outputs so before the first frame.
std::string OutputPathProblem(const std::string& path);

}  // namespace engine
