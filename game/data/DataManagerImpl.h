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
    saveAsked_ = false;
    lastSave_ = eng::Time::unscaledTime;
    // The game thread takes the snapshot. Checking it, encoding it, writing, flushing and rolling
    // the backups happen on the data folder's writer (at once where it has no thread).
    auto snapshot = std::make_shared<const FieldDataRepository>(GetFieldsData(Data()));
    const std::string path = SaveFileStore::GetFullPath(StoreFileName());
    auto outcome = std::make_shared<int>(-1);  // set when the write ran inside the call
    eng::DataFolder::Write(
        path,
        [path, snapshot](std::string& why) {
            // Only what the reader takes is written: the same field table checks the snapshot
            // (type and range of every entry), so a value outside its range keeps the last good
            // file instead of replacing it with one the next start would call damaged.
            T check{};
            std::string refused;
            if (!SetFieldsData(check, *snapshot, &refused)) {
                why = "the record holds a value it could not read back (" + refused + ")";
                return false;
            }
            std::string bytes;
            if (!SaveFileStore::EncodeFile(*snapshot, bytes, why)) return false;
            // Jobs run one after another, so the mode moves on in the order the saves were asked.
            using B = SaveFileStore::Backup;
            const B backup = static_cast<B>(backup_.load());
            const bool ok = SaveFileStore::WriteReplacing(path, bytes, backup, why);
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
    std::string bytes, reason;
    if (!SaveFileStore::EncodeFile(GetFieldsData(Data()), bytes, reason)) SaveFileStore::LogEncodeFailure(reason);
    return kTransferPrefix + Base64Encode(bytes);
}

template <class T>
bool DataManager<T>::ImportText(const std::string& text, std::string* error, std::string* note) {
    auto fail = [&](const std::string& why) {
        eng::Log::Error("The save text was refused: " + why);
        if (error) *error = why;
        return false;
    };
    std::string body;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') body += c;
    if (body.empty()) return fail("the text is empty");
    if (body.size() > kMaxTransferChars) return fail("the text is longer than any save");

    const std::string prefix = kTransferPrefix;
    const std::string family = prefix.substr(0, prefix.find_last_not_of("0123456789:") + 1);  // "MHSAVE"
    const bool current = body.compare(0, prefix.size(), prefix) == 0;
    if (!current && body.compare(0, family.size(), family) == 0)
        return fail("the text is a save of another version (" + body.substr(0, body.find(':') + 1) +
                    "), this game reads " + prefix);
    std::string bytes;
    if (!Base64Decode(std::string_view(body).substr(current ? prefix.size() : 0), bytes))
        return fail(current ? "the text is damaged or cut short: it is not whole Base64"
                            : "the text does not begin with " + prefix +
                                  " and is no older save text (malformed Base64)");
    std::string_view value = bytes;
    if (current) {
        std::string why;
        if (CheckChecksum(bytes, value, why) != ChecksumState::Matches)
            return fail("the text is damaged or cut short: its checksum does not match");
    }
    auto read = SaveFileStore::Decode<FieldDataRepository>(value);
    // An undecodable value reads as a new repository, which holds no entries: refused below.
    if (read.ok() && !read.value) return fail("the text holds no record");
    const std::string want = Layout(Tag<T>{}).typeName;
    if (read.ok() && read.value->objectType != want)
        return fail(read.value->objectType.empty() ? "the text holds no record of this game"
                                                   : "the text holds a " + read.value->objectType + ", not a " + want);

    // Every field: a current text lacks none; an older one takes what it lacks from the record
    // as it is now.
    std::vector<std::string> names;
    if (read.ok() && read.value->fields)
        for (const FieldData& e : *read.value->fields) names.push_back(e.name);
    std::string lacking;
    for (const auto& f : Layout(Tag<T>{}).fields)
        if (std::find(names.begin(), names.end(), f.name) == names.end())
            lacking += (lacking.empty() ? "" : ", ") + f.name;
    if (current && !lacking.empty()) return fail("the text lacks the fields " + lacking);
    T imported = current ? T{} : Data();
    std::string why;
    if (!ApplyRead(imported, read, why, nullptr)) return fail(why);

    Save();  // the record being replaced, as it is now, is what the backup keeps
    eng::DataFolder::WaitForWrites();
    std::string reason;
    if (!SaveFileStore::SavePreferences(StoreFileName(), GetFieldsData(imported), true, &reason))
        return fail("it could not be written: " + reason);
    Adopt(std::move(imported));
    backup_ = static_cast<int>(SaveFileStore::Backup::Replace);  // the replaced record is backup 1 already
    std::string told;
    if (!current) {
        told = "an older save text, without a check against damage";
        if (!lacking.empty()) told += "; the current record's values were kept for the fields it lacks: " + lacking;
        eng::Log::Info("The save text is " + told);
    }
    if (note) *note = told;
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
