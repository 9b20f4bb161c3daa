#pragma once
// Member definitions of DataManager<T>. Include in the one .cpp that declares Layout(Tag<T>) and
// instantiates `template class DataManager<T>;`.
#include "data/DataManager.h"
#include "data/FieldData.h"
#include "data/SaveFileStore.h"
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
    return SaveFileStore::SavePreferences(StoreFileName(), GetFieldsData(Data()));
}

template <class T>
void DataManager<T>::Clear() {
    Adopt(T{});
}

template <class T>
void DataManager<T>::Delete() {
    SaveFileStore::Delete(StoreFileName());
    Clear();
}

template <class T>
bool DataManager<T>::Exists() {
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
bool DataManager<T>::ReadInto(T& target, const std::string& fileName, std::string& error) {
    auto read = SaveFileStore::LoadPreferences<FieldDataRepository>(fileName);
    if (!read.ok()) {
        error = read.error;
        return false;
    }
    return SetFieldsData(target, *read.value, &error);
}

template <class T>
T DataManager<T>::ReadOrCreate() {
    const std::string name = StoreFileName();
    const std::string backup = SaveFileStore::BackupName(name);
    const bool hasFile = SaveFileStore::FileExists(name);
    const bool hasBackup = SaveFileStore::FileExists(backup);
    T target{};
    if (!hasFile && !hasBackup) return target;  // first start: all defaults, nothing written

    std::string error = "file missing";
    if (hasFile && ReadInto(target, name, error)) return target;

    std::string backupError = "none";
    if (hasBackup) {
        T fromBackup{};
        backupError.clear();
        if (ReadInto(fromBackup, backup, backupError)) {
            eng::Log::Error("Recovered " + name + " from its backup (" + error + ")");
            // The unusable file goes first, so that saving the recovered record keeps the good
            // backup where it is instead of backing up the broken file over it.
            SaveFileStore::DeleteFile(name);
            Adopt(std::move(fromBackup));
            Save();
            return *instance_;
        }
        if (!hasFile) target = std::move(fromBackup);  // the best entries there are
    }

    eng::Log::Error(name + " cannot be used (" + error + "; backup: " + backupError + ")");
    eng::Log::Error("Something goes wrong!. Create new file for " + name + ".");
    Delete();
    Adopt(std::move(target));
    Save();
    return *instance_;
}

}  // namespace DataManagement
