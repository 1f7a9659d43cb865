#include "engine/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "engine/excerpt.h"

namespace engine {
namespace {

constexpr size_t kBufferBytes = 1 << 16;

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The longest file name the folder's file system takes, in bytes.
size_t NameBytes(const std::string& folder) {
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return most > 0 ? static_cast<size_t>(most) : 255;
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
        case ENAMETOOLONG: return "file name too long";
        default: return std::strerror(err);
    }
}

// A hidden ".NAME.PID.part" beside the target. A name too long to take the
// dot, the process id and the ending within a file name's bytes keeps what fits
// and a hash of the whole, so that the temporary can be made wherever the target
// can, and two long names alike at the start still get temporaries of their own.
std::string TempBeside(const std::string& path) {
    const std::filesystem::path p(path);
    std::string name = p.filename().string();
    const std::string tail = fmt::format(".{}.part", ::getpid());
    const size_t most = NameBytes(FolderOf(path));
    if (1 + name.size() + tail.size() > most) {
        const std::string hash = fmt::format("~{:016x}", std::hash<std::string>{}(name));
        const size_t taken = 1 + tail.size() + hash.size();
        name.resize(most > taken ? std::min(name.size(), most - taken) : 0);
        name += hash;
    }
    return (p.parent_path() / ("." + name + tail)).string();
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
    const bool special = IsSpecialFile(path);
    if (!special && std::filesystem::path(path).filename().string().size() > NameBytes(folder))
        return Reason(ENAMETOOLONG, path);
    if (::access((special ? path : folder).c_str(), W_OK) != 0) return Reason(errno, path);
    return {};
}

}  // namespace engine
