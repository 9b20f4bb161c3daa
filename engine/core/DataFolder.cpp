/*
 * Picks the data folder once and keeps the answer until the override changes, and reads and
 * replaces whole files. A write goes to a neighbouring temporary file, is flushed, then renamed
 * over the target, and only after that is the hook told.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::string overridePath;
std::string resolved;
}  // namespace

// The result refers to the cached string, so SetOverride empties it for a caller that still holds
// the reference. An environment variable that is set but empty counts as unset.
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
    // A failure is only logged: the path is still cached and returned, and later writes there
    // report their own errors.
    if (ec) Log::Error("data folder " + p + " cannot be created: " + ec.message());
    resolved = p;
    return resolved;
}

void DataFolder::SetOverride(const std::string& path) {
    overridePath = path;
    resolved.clear();
}

bool DataFolder::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    // write may take fewer bytes than asked: if it takes 6 of 10, p moves on by 6 and the loop
    // writes the other 4. A call interrupted by a signal is simply repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("cannot write " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Flushed before the rename, so the new name never points at content that the disk has not
    // been given. The descriptor is closed even when the flush failed.
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    NotifyChanged();
    return true;
}

static std::function<void()>& WrittenHook() {
    static std::function<void()> hook;
    return hook;
}

void DataFolder::SetWrittenHook(std::function<void()> hook) {
    WrittenHook() = std::move(hook);
}

void DataFolder::NotifyChanged() {
    // Calling an empty std::function would throw.
    if (WrittenHook()) WrittenHook()();
}

// When the file cannot be opened, bytes keeps its old content.
bool DataFolder::ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    return !in.bad();
}

}  // namespace eng
