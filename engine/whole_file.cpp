#include "engine/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/core.h>

#include "engine/excerpt.h"

namespace engine {
namespace {

constexpr size_t kBufferBytes = 1 << 16;

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool IsFolder(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Whether `path` exists and is neither a regular file nor a folder.
bool IsSpecialFile(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && !S_ISREG(s.st_mode) && !S_ISDIR(s.st_mode);
}

// The words a message gives for a failed system call on `path`.
std::string Reason(int err, const std::string& path) {
    const std::string folder = Excerpt(FolderOf(path), kPathExcerptLength);
    switch (err) {
        case ENOSPC:
        case EDQUOT: return "disk full";
        case EROFS: return "read-only file system";
        case EACCES:
        case EPERM:
            return IsSpecialFile(path) ? "read-only: no permission to write it"
                                       : fmt::format("read-only: no permission to write in {}", folder);
        case ENOENT: return fmt::format("no such folder {}", folder);
        case ENOTDIR: return fmt::format("{} is not a folder", folder);
        case EISDIR: return "it is a folder";
        case EFBIG: return "file too large";
        default: return std::strerror(err);
    }
}

std::string TempBeside(const std::string& path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / fmt::format(".{}.{}.part", p.filename().string(), ::getpid())).string();
}

}  // namespace

WholeFile::WholeFile(std::string path) : path_(std::move(path)) {}

WholeFile::~WholeFile() { Drop(); }

bool WholeFile::Fail(int err) {
    error_ = Reason(err, path_);
    Drop();
    failed_ = true;
    return false;
}

bool WholeFile::Open() {
    if (failed_) return false;
    if (IsFolder(path_)) return Fail(EISDIR);
    if (IsSpecialFile(path_)) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    } else {
        temp_ = TempBeside(path_);
        ::unlink(temp_.c_str());  // left by a run of the same process id that was killed
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd_ < 0) {
        const int err = errno;
        temp_.clear();
        return Fail(err);
    }
    return true;
}

bool WholeFile::Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail(n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
    buffer_.clear();
    return true;
}

bool WholeFile::Write(std::string_view bytes) {
    if (failed_ || fd_ < 0) return false;
    buffer_.append(bytes);
    return buffer_.size() < kBufferBytes || Flush();
}

bool WholeFile::Commit() {
    if (failed_ || fd_ < 0 || !Flush()) return false;
    // Written through to the disk before the rename, so that the new name never
    // stands for bytes still on their way.
    if (!temp_.empty() && ::fdatasync(fd_) != 0) return Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail(errno);
    if (!temp_.empty() && ::rename(temp_.c_str(), path_.c_str()) != 0) return Fail(errno);
    temp_.clear();
    return true;
}

void WholeFile::Drop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    buffer_.clear();
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    WholeFile file(path);
    if (file.Open() && file.Write(bytes) && file.Commit()) return {};
    return file.Error();
}

std::string OutputPathProblem(const std::string& path) {
    if (IsFolder(path)) return Reason(EISDIR, path);
    const std::string folder = FolderOf(path);
    struct stat s {};
    if (::stat(folder.c_str(), &s) != 0) return Reason(errno, path);
    if (!S_ISDIR(s.st_mode)) return Reason(ENOTDIR, path);
    const std::string& needed = IsSpecialFile(path) ? path : folder;
    if (::access(needed.c_str(), W_OK) != 0) return Reason(errno, path);
    return {};
}

}  // namespace engine
