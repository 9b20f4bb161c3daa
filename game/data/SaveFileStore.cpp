#include "data/SaveFileStore.h"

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

bool SaveFileStore::Encode(const Json& root, std::string& bytes) {
    try {
        bytes.clear();
        Json::to_msgpack(root, nlohmann::detail::output_adapter<char>(bytes));
        return true;
    } catch (const Json::exception& e) {
        eng::Log::Error(std::string("BinarySerialize failed: ") + e.what());
        return false;
    }
}

void SaveFileStore::LogReadFailure(const std::string& reason) {
    eng::Log::Error("BinaryDeserialize failed: " + reason);
}

bool SaveFileStore::ReadBytes(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec) || !eng::DataFolder::ReadFile(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool SaveFileStore::WriteReplacing(const std::string& path, const std::string& bytes) {
    // Keep the file being replaced as the backup. A hard link keeps the current file in place
    // while the backup is renamed into position; where links are not supported the file itself
    // moves, and for that short moment only the backup holds it (the record store reads the
    // backup when the file is missing).
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        const std::string backup = path + ".bak";
        const std::string linkTmp = backup + ".tmp";
        std::filesystem::remove(linkTmp, ec);
        std::filesystem::create_hard_link(path, linkTmp, ec);
        if (!ec) {
            std::filesystem::rename(linkTmp, backup, ec);
        } else {
            std::filesystem::rename(path, backup, ec);
        }
        if (ec) eng::Log::Error("cannot keep a backup of " + path + ": " + ec.message());
    }
    return eng::DataFolder::WriteFileAtomic(path, bytes);
}

bool SaveFileStore::FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(GetFullPath(name), ec);
}

void SaveFileStore::Delete(const std::string& name) {
    DeleteFile(name);
    DeleteFile(BackupName(name));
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
