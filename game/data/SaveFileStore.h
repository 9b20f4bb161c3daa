#pragma once
// The save codec: turns a stored object into bytes and back, and keeps the bytes in a file of the
// application's data folder or as Base64 text.
//
// Bytes: one MessagePack value, {"$type": descriptor, "value": the object's tree}. MessagePack
// ends itself, so the reader stops at the end of that value and ignores any bytes after it.
//
// Files are replaced whole: the new bytes go to a temporary file that is flushed and renamed over
// the old one, and the file being replaced is kept beside it as its backup (BackupName). A crash
// or power cut during a save therefore leaves the old file or the new one, never a mix.
//
// Reading reports three kinds of outcome, as the record store expects:
//   - a missing file, or bytes that are not a readable value of the asked type ("BinaryDeserialize
//     failed: " and the reason is logged): a new T;
//   - a stored nil: no value (the Load... calls turn it into a new T);
//   - a file that exists but cannot be read, a value of another type, malformed Base64: `error`
//     is set and the caller decides.
#include <optional>
#include <string>
#include <string_view>

#include "data/Base64.h"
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
    template <class T>
    static bool SavePreferences(const std::string& name, const T& value) {
        return BinarySerialize(name, value);
    }
    template <class T>
    static LoadResult<T> LoadPreferences(const std::string& name) {
        return OrNew(BinaryDeserialize<T>(name));
    }
    template <class T>
    static LoadResult<T> LoadPreferencesBase64(const std::string& text) {
        return OrNew(BinaryDeserializeBase64<T>(text));
    }

    // False when nothing was written (the reason is logged); the previous file is then untouched.
    template <class T>
    static bool BinarySerialize(const std::string& name, const T& value) {
        std::string bytes;
        return Encode(Root(value), bytes) && WriteReplacing(GetFullPath(name), bytes);
    }
    template <class T>
    static std::string SerializeToString(const T& value) {
        std::string bytes;
        Encode(Root(value), bytes);
        return Base64Encode(bytes);
    }
    template <class T>
    static LoadResult<T> BinaryDeserialize(const std::string& name) {
        if (!FileExists(name)) return {T{}, {}};
        std::string bytes, error;
        if (!ReadBytes(GetFullPath(name), bytes, error)) return {std::nullopt, error};
        return Decode<T>(bytes);
    }
    template <class T>
    static LoadResult<T> BinaryDeserializeBase64(const std::string& text) {
        std::string bytes;
        if (!Base64Decode(text, bytes)) return {std::nullopt, "malformed Base64 text"};
        return Decode<T>(bytes);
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
    // Removes the file and its backup; missing files are not an error.
    static void Delete(const std::string& name);
    // Removes that file alone; its backup stays.
    static void DeleteFile(const std::string& name);
    static std::string GetFullPath(const std::string& name);
    static std::string GetFullPath(const std::string& name, const std::string& extension);
    static std::string BackupName(const std::string& name) { return name + ".bak"; }

    // Writes `bytes` to `path` through a temporary file and a rename, first keeping the file that
    // is replaced as path + ".bak". False (logged) when the new file could not be written.
    static bool WriteReplacing(const std::string& path, const std::string& bytes);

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
    static bool Encode(const Json& root, std::string& bytes);  // logs "BinarySerialize failed: ..."
    static bool Parse(std::string_view bytes, Json& root, std::string& reason);
    static void LogReadFailure(const std::string& reason);  // "BinaryDeserialize failed: " + reason
    static bool ReadBytes(const std::string& path, std::string& bytes, std::string& error);
};

}  // namespace DataManagement
