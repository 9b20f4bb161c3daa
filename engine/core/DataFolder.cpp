#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::string overridePath;
std::string resolved;

// A name no other write uses: the process id and a count. Stale ones (a write killed half way)
// are removed when the folder's lock is taken.
constexpr const char* kTemporaryMark = ".tmp-";
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> count{0};
    return path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

bool IsLeftover(const std::string& name) {
    // Ours now, or the fixed names of older builds ("<file>.tmp", the backup link's ".bak.tmp").
    return name.find(kTemporaryMark) != std::string::npos ||
           (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
}

void RemoveLeftovers(const std::string& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // symlink_status: a link is removed as a link, whatever it points at.
        auto type = std::filesystem::symlink_status(it->path(), ec).type();
        if (IsLeftover(name) && type != std::filesystem::file_type::directory) {
            std::error_code rm;
            std::filesystem::remove(it->path(), rm);
        }
    }
}
}  // namespace

const std::string& DataFolder::Path() {
    if (!resolved.empty()) return resolved;
    std::string p;
    if (!overridePath.empty()) {
        p = overridePath;
    } else if (const char* env = std::getenv("MEADOWHIVE_DATA_DIR"); env && *env) {
        p = env;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        p = std::string(xdg) + "/meadowhive";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        p = std::string(home) + "/.local/share/meadowhive";
    } else {
        p = "./meadowhive-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) Log::Error("data folder " + p + " cannot be created: " + ec.message());
    resolved = p;
    return resolved;
}

void DataFolder::SetOverride(const std::string& path) {
    overridePath = path;
    resolved.clear();
}

bool DataFolder::Lock(std::string* error) {
#if defined(__EMSCRIPTEN__)
    (void)error;
    return true;  // the page's file system lives in this process alone
#else
    static int held = -1;  // open for the rest of the process: closing it would free the lock
    if (held >= 0) return true;
    const std::string file = Path() + "/.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that cannot hold the lock cannot hold a save either: the game runs and the
        // first save tells the player.
        Log::Error("cannot lock the data folder " + Path() + ": " + std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        char owner[32] = {};
        ssize_t n = ::pread(fd, owner, sizeof owner - 1, 0);
        ::close(fd);
        std::string pid = n > 0 ? std::string(owner, static_cast<size_t>(n)) : std::string();
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        if (why != EWOULDBLOCK) {  // a file system without locks: run as with no lock at all
            Log::Error("cannot lock the data folder " + Path() + ": " + std::strerror(why));
            return true;
        }
        if (error)
            *error = "the data folder " + Path() + " is in use by another running game" +
                     (pid.empty() ? std::string() : " (process " + pid + ")");
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        Log::Error("cannot note the owner in " + file + ": " + std::strerror(errno));
    held = fd;
    RemoveLeftovers(Path());
    return true;
#endif
}

bool DataFolder::WriteTemporary(const std::string& path, const std::string& bytes, std::string& tmp,
                                std::string& reason) {
    tmp = TemporaryName(path);
    // O_EXCL with O_NOFOLLOW: a new file, never an existing one and never through a link.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) reason = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool DataFolder::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    std::string tmp, reason;
    if (!WriteTemporary(path, bytes, tmp, reason)) {
        Log::Error("cannot write " + tmp + ": " + reason);
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    NotifyWritten();
    return true;
}

bool DataFolder::ReadFile(const std::string& path, std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a file");
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxReadBytes) {
        ::close(fd);
        return fail(std::to_string(st.st_size) + " bytes, more than " + std::to_string(kMaxReadBytes));
    }
    bytes.clear();
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return fail(std::strerror(errno));
        }
        if (n == 0) break;
        // A file that grew while it was read is held to the same cap.
        if (bytes.size() + static_cast<size_t>(n) > kMaxReadBytes) {
            ::close(fd);
            return fail("more than " + std::to_string(kMaxReadBytes) + " bytes");
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace eng
