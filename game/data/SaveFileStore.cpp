#include "data/SaveFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace DataManagement {
namespace {

// Nesting deeper than any stored object is refused: a file of nested-array bytes would otherwise
// drive the recursive reader through the whole stack.
constexpr int kMaxDepth = 64;

// Builds the tree like the library's own reader, but never throws and stops at kMaxDepth.
class DepthLimitedReader {
  public:
    explicit DepthLimitedReader(Json& root) : dom_(root, false) {}
    std::string reason;

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool key(Json::string_t& k) { return dom_.key(k); }
    bool end_object() { return Leave() && dom_.end_object(); }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() { return Leave() && dom_.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        reason = e.what();
        return false;
    }

  private:
    bool Enter() {
        if (++depth_ <= kMaxDepth) return true;
        reason = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
};

}  // namespace

bool SaveFileStore::Parse(std::string_view bytes, Json& root, std::string& reason) {
    DepthLimitedReader reader(root);
    bool ok = false;
    try {
        // strict = false: the value ends itself and whatever follows it is ignored.
        ok = Json::sax_parse(bytes.begin(), bytes.end(), &reader, Json::input_format_t::msgpack, false);
    } catch (const std::exception& e) {
        reader.reason = e.what();
        ok = false;
    }
    if (!ok) {
        reason = reader.reason.empty() ? "unreadable data" : reader.reason;
        root = Json();
    }
    return ok;
}

bool SaveFileStore::Encode(const Json& root, std::string& bytes, std::string& reason) {
    try {
        bytes.clear();
        Json::to_msgpack(root, nlohmann::detail::output_adapter<char>(bytes));
        return true;
    } catch (const Json::exception& e) {
        reason = e.what();
        return false;
    }
}

void SaveFileStore::LogEncodeFailure(const std::string& reason) {
    eng::Log::Error("BinarySerialize failed: " + reason);
}

void SaveFileStore::LogReadFailure(const std::string& reason) {
    eng::Log::Error("BinaryDeserialize failed: " + reason);
}

bool SaveFileStore::ReadBytes(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    std::string why;
    if (std::filesystem::is_directory(path, ec) || !eng::DataFolder::ReadFile(path, bytes, &why)) {
        error = "cannot read " + path + (why.empty() ? "" : ": " + why);
        return false;
    }
    return true;
}

namespace {

// The file about to be replaced becomes backup 1; with `shift` backup 1 first becomes 2 and so on,
// the oldest drops out. Every step is a rename, so whatever moment a crash picks, each record is under one of its
// names. The current file stays in place (a hard link gives it its backup name); where links are
// not supported it moves, and until the new file is renamed in only the backup holds it (the
// record store reads the backups when the file is missing). What could not be done is added to
// `notes`.
void RollBackups(const std::string& path, bool shift, std::string& notes) {
    std::error_code ec;
    auto note = [&](const std::string& line) { notes += (notes.empty() ? "" : "; ") + line; };
    auto backup = [&](int n) { return SaveFileStore::BackupName(path, n); };
    for (int n = SaveFileStore::kBackups - 1; shift && n >= 1; --n) {
        if (!std::filesystem::is_regular_file(backup(n), ec)) continue;
        std::filesystem::rename(backup(n), backup(n + 1), ec);
        if (ec) note("cannot move " + backup(n) + " to " + backup(n + 1) + ": " + ec.message());
    }
    // The link's name is fixed: only the holder of the folder's lock writes here, and a leftover
    // (a link planted there included) is removed first, never written through.
    const std::string linkTmp = backup(1) + ".tmp";
    std::filesystem::remove(linkTmp, ec);
    std::filesystem::create_hard_link(path, linkTmp, ec);
    if (!ec)
        std::filesystem::rename(linkTmp, backup(1), ec);
    else
        std::filesystem::rename(path, backup(1), ec);
    if (ec) note("cannot keep a backup of " + path + ": " + ec.message());
}

}  // namespace

bool SaveFileStore::WriteReplacing(const std::string& path, const std::string& bytes, Backup backup,
                                   std::string& reason) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    // A data folder that could not be made at start (or was removed since) is tried again at
    // every save, so a save works again as soon as the folder can exist.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
    std::string tmp;
    if (!eng::DataFolder::WriteTemporary(path, bytes, tmp, reason)) return false;
    // The backups move only now that the new record is safely on the device.
    std::string notes;
    if (backup != Backup::None && std::filesystem::is_regular_file(path, ec))
        RollBackups(path, backup == Backup::Shift, notes);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        reason = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    reason = notes;
    return true;
}

void SaveFileStore::LogWrite(const std::string& path, bool ok, const std::string& reason) {
    if (!ok)
        eng::Log::Error("cannot write " + path + ": " + reason);
    else if (!reason.empty())
        eng::Log::Error(reason);
}

bool SaveFileStore::WriteLogged(const std::string& path, const std::string& bytes, Backup backup,
                                std::string& reason) {
    const bool ok = WriteReplacing(path, bytes, backup, reason);
    LogWrite(path, ok, reason);
    if (ok) eng::DataFolder::NotifyWritten();
    return ok;
}

bool SaveFileStore::FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(GetFullPath(name), ec);
}

void SaveFileStore::Delete(const std::string& name) {
    DeleteFile(name);
    for (int n = 1; n <= kBackups; ++n) DeleteFile(BackupName(name, n));
    eng::DataFolder::NotifyWritten();
}

void SaveFileStore::DeleteFile(const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(GetFullPath(name), ec);
}

std::string SaveFileStore::GetFullPath(const std::string& name) {
    return eng::DataFolder::Path() + "//" + name;
}

std::string SaveFileStore::GetFullPath(const std::string& name, const std::string& extension) {
    return eng::DataFolder::Path() + "//" + name + "." + extension;
}

}  // namespace DataManagement
