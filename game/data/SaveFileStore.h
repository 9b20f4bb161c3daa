#pragma once
// The save codec: turns a stored object into bytes and back, and keeps the bytes in a file of the
// application's data folder or as Base64 text.
//
// Bytes: one MessagePack value, {"$type": descriptor, "value": the object's tree}. MessagePack
// ends itself, so the reader stops at the end of that value and ignores any bytes after it. A
// file also carries a checksum after the value (FileChecksum.h); the Base64 text form does not.
//
// Files are replaced whole: the new bytes go to a temporary file that is flushed and renamed over
// the old one. A crash or power cut during a save therefore leaves the old file or the new one,
// never a mix. When asked, the file being replaced first joins its backups (BackupName 1 to
// kBackups, newest first; the oldest drops out).
//
// Reading reports three kinds of outcome, as the record store expects:
//   - a missing file, or bytes that are not a readable value of the asked type ("BinaryDeserialize
//     failed: " and the reason is logged): a new T;
//   - a stored nil: no value (the Load... calls turn it into a new T);
//   - a file that exists but cannot be read, a file whose checksum does not match, a value of
//     another type, malformed Base64: `error` is set and the caller decides.
#include <optional>
#include <string>
#include <string_view>

#include "data/Base64.h"
#include "data/FileChecksum.h"
#include "data/StoredForm.h"

namespace DataManagement {

template <class T>
struct LoadResult {
    std::optional<T> value;
    std::string error;  // non-empty: a failure the caller has to handle
    bool ok() const { return error.empty(); }
};

class SaveFileStore {
  public:
    static constexpr int kBackups = 3;

    // False when nothing was written; `reason` (when given) then says why, in the system's words.
    template <class T>
    static bool SavePreferences(const std::string& name, const T& value, bool keepBackup = false,
                                std::string* reason = nullptr) {
        return BinarySerialize(name, value, keepBackup, reason);
    }
    template <class T>
    static LoadResult<T> LoadPreferences(const std::string& name) {
        return OrNew(BinaryDeserialize<T>(name));
    }
    template <class T>
    static LoadResult<T> LoadPreferencesBase64(const std::string& text) {
        return OrNew(BinaryDeserializeBase64<T>(text));
    }

    // False when nothing was written (the reason is logged, and put in `reason` when given); the
    // previous file and its backups are then untouched.
    template <class T>
    static bool BinarySerialize(const std::string& name, const T& value, bool keepBackup = false,
                                std::string* reason = nullptr) {
        std::string bytes, why;
        bool ok = EncodeFile(value, bytes, why);
        if (!ok) LogEncodeFailure(why);
        ok = ok && WriteLogged(GetFullPath(name), bytes, keepBackup ? Backup::Shift : Backup::None, why);
        if (!ok && reason) *reason = why;
        return ok;
    }
    // The bytes of a file holding `value`: the value, then its checksum. False with `reason` when
    // the value cannot be encoded (logs nothing: it may run on the writing thread).
    template <class T>
    static bool EncodeFile(const T& value, std::string& bytes, std::string& reason) {
        if (!Encode(Root(value), bytes, reason)) return false;
        AppendChecksum(bytes);
        return true;
    }
    template <class T>
    static std::string SerializeToString(const T& value) {
        std::string bytes, why;
        if (!Encode(Root(value), bytes, why)) LogEncodeFailure(why);
        return Base64Encode(bytes);
    }
    template <class T>
    static LoadResult<T> BinaryDeserialize(const std::string& name) {
        if (!FileExists(name)) return {T{}, {}};
        std::string bytes, error;
        if (!ReadBytes(GetFullPath(name), bytes, error)) return {std::nullopt, error};
        return DecodeFile<T>(bytes);
    }
    template <class T>
    static LoadResult<T> BinaryDeserializeBase64(const std::string& text) {
        std::string bytes;
        if (!Base64Decode(text, bytes)) return {std::nullopt, "malformed Base64 text"};
        return Decode<T>(bytes);
    }

    // Reads the bytes of a whole file: its checksum first (a mismatch is an error), then the value.
    template <class T>
    static LoadResult<T> DecodeFile(std::string_view file) {
        std::string_view value;
        std::string why;
        if (CheckChecksum(file, value, why) == ChecksumState::Mismatch) return {std::nullopt, why};
        return Decode<T>(value);
    }

    // Reads one stored value of type T from bytes in memory (the file and Base64 paths share it).
    template <class T>
    static LoadResult<T> Decode(std::string_view bytes) {
        Json root;
        std::string reason;
        if (!Parse(bytes, root, reason)) return Unreadable<T>(reason);
        if (root.is_null()) return {std::nullopt, {}};
        const std::string want = Codec<T>::Name();
        auto type = root.is_object() ? root.find("$type") : root.end();
        if (!root.is_object() || type == root.end() || !type->is_string() || *type != want)
            return {std::nullopt, "stored value is not a " + want};
        auto body = root.find("value");
        T v{};
        if (body == root.end() || !Codec<T>::Read(*body, v)) return Unreadable<T>("malformed " + want);
        return {std::move(v), {}};
    }

    static bool FileExists(const std::string& name);
    // Removes the file and its backups; missing files are not an error.
    static void Delete(const std::string& name);
    // Removes that file alone; its backups stay.
    static void DeleteFile(const std::string& name);
    static std::string GetFullPath(const std::string& name);
    static std::string GetFullPath(const std::string& name, const std::string& extension);
    // Backup n (1 = newest): "<name>.bak", "<name>.bak2", "<name>.bak3".
    static std::string BackupName(const std::string& name, int n = 1) {
        return name + ".bak" + (n > 1 ? std::to_string(n) : std::string());
    }

    // What a write does with the file it replaces, once the new bytes are safely in the
    // temporary file: nothing; Shift: it becomes backup 1 and the older backups move one down
    // (the oldest drops out); Replace: it becomes backup 1 in place of the one there.
    enum class Backup { None, Shift, Replace };
    // Writes `bytes` to `path` through a temporary file and a rename, keeping a backup as asked.
    // False (`reason` set) when the new file could not be written; the old file and the backups are then as they were. True with `reason` set: the
    // file was written, and what went wrong beside it (a backup that could not be kept). Logs
    // nothing, so that it may run on the writing thread; the caller tells.
    static bool WriteReplacing(const std::string& path, const std::string& bytes, Backup backup,
                               std::string& reason);
    // WriteReplacing on this thread, logged, and the data folder's written hook told.
    static bool WriteLogged(const std::string& path, const std::string& bytes, Backup backup,
                            std::string& reason);
    static void LogEncodeFailure(const std::string& reason);  // "BinarySerialize failed: " + reason
    // Logs what WriteReplacing said (an error for a failure, the note beside a success).
    static void LogWrite(const std::string& path, bool ok, const std::string& reason);

  private:
    template <class T>
    static Json Root(const T& value) {
        return Json{{"$type", Codec<T>::Name()}, {"value", Codec<T>::Write(value)}};
    }
    template <class T>
    static LoadResult<T> OrNew(LoadResult<T> r) {
        if (r.ok() && !r.value) r.value.emplace();
        return r;
    }
    template <class T>
    static LoadResult<T> Unreadable(const std::string& reason) {
        LogReadFailure(reason);
        return {T{}, {}};
    }
    static bool Encode(const Json& root, std::string& bytes, std::string& reason);
    static bool Parse(std::string_view bytes, Json& root, std::string& reason);
    static void LogReadFailure(const std::string& reason);    // "BinaryDeserialize failed: " + reason
    static bool ReadBytes(const std::string& path, std::string& bytes, std::string& error);
};

}  // namespace DataManagement
