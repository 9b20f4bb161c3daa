#pragma once
// Member definitions of DataManager<T>. Include in the one .cpp that declares Layout(Tag<T>) and
// instantiates `template class DataManager<T>;`.
#include <algorithm>
#include <memory>

#include "data/DataManager.h"
#include "data/FieldData.h"
#include "data/SaveFileStore.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace DataManagement {

template <class T>
void DataManager<T>::Adopt(T&& value) {
    if (instance_) {
        *instance_ = std::move(value);
        return;
    }
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        eng::World::AddResetHook([] { Forget(); });
    }
    instance_ = std::make_unique<T>(std::move(value));
}

template <class T>
bool DataManager<T>::Save() {
    // The game thread takes the snapshot and encodes it; writing, flushing and rolling the
    // backups happen on the data folder's writer (at once where it has no thread).
    auto bytes = std::make_shared<std::string>();
    std::string reason;
    if (!SaveFileStore::EncodeFile(GetFieldsData(Data()), *bytes, reason)) {
        Finished(false, reason);
        return false;
    }
    const std::string path = SaveFileStore::GetFullPath(StoreFileName());
    auto outcome = std::make_shared<int>(-1);  // set when the write ran inside the call
    eng::DataFolder::Write(
        path,
        [path, bytes](std::string& why) {
            // Jobs run one after another, so the mode moves on in the order the saves were asked.
            using B = SaveFileStore::Backup;
            const B backup = static_cast<B>(backup_.load());
            const bool ok = SaveFileStore::WriteReplacing(path, *bytes, backup, why);
            if (ok && backup == B::Shift) backup_ = static_cast<int>(B::Replace);
            return ok;
        },
        [path, outcome](bool ok, const std::string& why) {
            *outcome = ok ? 1 : 0;
            SaveFileStore::LogWrite(path, ok, why);
            Finished(ok, why);
        });
    return *outcome != 0;
}

template <class T>
void DataManager<T>::Finished(bool ok, const std::string& reason) {
    if (ok) {
        failing_ = false;
        return;
    }
    if (!failing_) {
        failing_ = true;
        eng::Log::Error("Progress can't be saved: " + reason);
        saveFailed.Invoke(reason);
    }
}

template <class T>
void DataManager<T>::Clear() {
    Adopt(T{});
}

template <class T>
void DataManager<T>::Delete() {
    eng::DataFolder::WaitForWrites();
    SaveFileStore::Delete(StoreFileName());
    Clear();
}

template <class T>
bool DataManager<T>::Exists() {
    eng::DataFolder::WaitForWrites();
    return SaveFileStore::FileExists(StoreFileName());
}

template <class T>
void DataManager<T>::Load() {
    Adopt(ReadOrCreate());
}

template <class T>
std::string DataManager<T>::StoreFileName() {
    return "pl_data_" + Layout(Tag<T>{}).typeName + ".gd";
}

template <class T>
FieldDataRepository DataManager<T>::GetFieldsData(const T& target) {
    const auto& table = Layout(Tag<T>{});
    return FieldDataRepository(CollectFields(target, table), table.typeName);
}

template <class T>
bool DataManager<T>::SetFieldsData(T& target, const FieldDataRepository& repository, std::string* error) {
    if (!repository.fields) {
        if (error) *error = "no entries";
        return false;
    }
    return ApplyFields(target, Layout(Tag<T>{}), *repository.fields, error);
}

template <class T>
bool DataManager<T>::ReadInto(T& target, const std::string& fileName, std::string& error,
                              std::vector<std::string>* names) {
    return ApplyRead(target, SaveFileStore::LoadPreferences<FieldDataRepository>(fileName), error, names);
}

template <class T>
bool DataManager<T>::ApplyRead(T& target, const LoadResult<FieldDataRepository>& read, std::string& error,
                               std::vector<std::string>* names) {
    if (!read.ok()) {
        error = read.error;
        return false;
    }
    const FieldDataRepository& repository = *read.value;
    if (names && repository.fields)
        for (const FieldData& e : *repository.fields) names->push_back(e.name);
    // The store always writes every field: a record without any is not one it wrote.
    if (repository.fields && repository.fields->empty()) {
        error = "no entries";
        return false;
    }
    return SetFieldsData(target, repository, &error);
}

template <class T>
std::string DataManager<T>::ExportText() {
    return SaveFileStore::SerializeToString(GetFieldsData(Data()));
}

template <class T>
bool DataManager<T>::ImportText(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) {
        eng::Log::Error("The save text was refused: " + why);
        if (error) *error = why;
        return false;
    };
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return fail("the text is empty");
    const std::string body = text.substr(first, text.find_last_not_of(space) - first + 1);
    if (body.size() > kMaxTransferChars) return fail("the text is longer than any save");

    auto read = SaveFileStore::BinaryDeserializeBase64<FieldDataRepository>(body);
    // An undecodable value reads as a new repository, which holds no entries: refused below.
    if (read.ok() && !read.value) return fail("the text holds no record");
    const std::string want = Layout(Tag<T>{}).typeName;
    if (read.ok() && read.value->objectType != want)
        return fail("the text holds a " + read.value->objectType + ", not a " + want);
    T imported{};
    std::string why;
    if (!ApplyRead(imported, read, why, nullptr)) return fail(why);

    Save();  // the record being replaced, as it is now, is what the backup keeps
    eng::DataFolder::WaitForWrites();
    std::string reason;
    if (!SaveFileStore::SavePreferences(StoreFileName(), GetFieldsData(imported), true, &reason))
        return fail("it could not be written: " + reason);
    Adopt(std::move(imported));
    backup_ = static_cast<int>(SaveFileStore::Backup::Replace);  // the replaced record is backup 1 already
    eng::Log::Info("The save text was taken; the previous record is the backup " +
                   SaveFileStore::BackupName(StoreFileName()));
    return true;
}

template <class T>
std::string DataManager<T>::MissingFromBackup(const std::vector<std::string>& names) {
    const std::string name = StoreFileName();
    for (int n = 1; n <= SaveFileStore::kBackups; ++n) {
        const std::string backup = SaveFileStore::BackupName(name, n);
        if (!SaveFileStore::FileExists(backup)) continue;
        auto read = SaveFileStore::LoadPreferences<FieldDataRepository>(backup);
        if (!read.ok() || !read.value->fields || read.value->fields->empty()) continue;
        std::string missing;
        // Only fields this build knows count: an entry of a field that no longer exists is
        // ignored in any file.
        const auto& table = Layout(Tag<T>{});
        for (const FieldData& e : *read.value->fields)
            if (table.Find(e.name) && std::find(names.begin(), names.end(), e.name) == names.end())
                missing += (missing.empty() ? "" : ", ") + e.name;
        return missing.empty() ? std::string() : "fields missing that " + backup + " holds: " + missing;
    }
    return {};
}

template <class T>
void DataManager<T>::LogUnmatchedNames(const std::vector<std::string>& names) {
    const auto& table = Layout(Tag<T>{});
    std::string missing, unknown;
    for (const auto& f : table.fields)
        if (std::find(names.begin(), names.end(), f.name) == names.end())
            missing += (missing.empty() ? "" : ", ") + f.name;
    for (const std::string& n : names)
        if (!table.Find(n)) unknown += (unknown.empty() ? "" : ", ") + n;
    if (!missing.empty())
        eng::Log::Info(StoreFileName() + " has no entry for " + missing + ": the default is used");
    if (!unknown.empty()) eng::Log::Info(StoreFileName() + " has entries for no field: " + unknown + " (ignored)");
}

template <class T>
T DataManager<T>::ReadOrCreate() {
    eng::DataFolder::WaitForWrites();
    backup_ = static_cast<int>(SaveFileStore::Backup::None);
    const std::string name = StoreFileName();
    const bool hasFile = SaveFileStore::FileExists(name);
    bool hasBackup = false;
    for (int n = 1; n <= SaveFileStore::kBackups; ++n)
        hasBackup = hasBackup || SaveFileStore::FileExists(SaveFileStore::BackupName(name, n));
    T target{};
    if (!hasFile && !hasBackup) {  // first start: all defaults, nothing written
        backup_ = static_cast<int>(SaveFileStore::Backup::Shift);
        return target;
    }

    std::string error = "file missing";
    std::vector<std::string> names;
    if (hasFile && ReadInto(target, name, error, &names)) {
        error = MissingFromBackup(names);
        if (error.empty()) {
            LogUnmatchedNames(names);
            backup_ = static_cast<int>(SaveFileStore::Backup::Shift);
            return target;
        }
    }
    eng::Log::Error(name + " is damaged: " + error);

    bool partial = hasFile;  // target holds the entries of the file that could be applied
    for (int n = 1; n <= SaveFileStore::kBackups; ++n) {
        const std::string backup = SaveFileStore::BackupName(name, n);
        if (!SaveFileStore::FileExists(backup)) continue;
        T fromBackup{};
        std::string backupError;
        if (ReadInto(fromBackup, backup, backupError)) {
            eng::Log::Error("Recovered " + name + " from its backup " + backup + " (" + error + ")");
            // The recovered record replaces the damaged file; the backups stay as they are.
            Adopt(std::move(fromBackup));
            Save();
            return *instance_;
        }
        eng::Log::Error(backup + " cannot be used either: " + backupError);
        if (!partial) {
            target = std::move(fromBackup);  // the best entries there are
            partial = true;
        }
    }

    eng::Log::Error(name + " cannot be used (" + error + "), and no backup can");
    eng::Log::Error("Something goes wrong!. Create new file for " + name + ".");
    // The damaged file goes; the backups stay for a person to look at, and roll out as new
    // records are read back cleanly.
    SaveFileStore::DeleteFile(name);
    Clear();
    Adopt(std::move(target));
    Save();
    return *instance_;
}

}  // namespace DataManagement
