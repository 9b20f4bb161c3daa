#pragma once
// Line save: every field of an object in the text file "lodra_data.txt" of the data folder, one
// line per field, each line the Base64 text of one stored FieldData. Reusable infrastructure; the
// progress record does not use it.
//
// A class T : Saving::SaveBase<T> lists its fields once in Layout(Tag<T>) (see StoredForm.h),
// declared where T is. Load puts lines back by field name (lines of unknown fields are skipped);
// a line that does not decode, has no name or whose value does not fit its field stops the load
// and is reported to the caller (false), the lines before it staying applied.
#include <filesystem>
#include <sstream>
#include <string>

#include "data/FieldData.h"
#include "data/SaveFileStore.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace Saving {

template <class T>
class SaveBase {
  public:
    static std::string FilePath() { return DataManagement::SaveFileStore::GetFullPath("lodra_data", "txt"); }

    // False when the file could not be written.
    bool Save() {
        std::string text;
        int index = 0;
        for (const auto& e : DataManagement::CollectFields(Self(), Table())) {
            std::string line = e.ToString();
            eng::Log::Info("line n" + std::to_string(index++) + ": " + line + "; field " + e.name +
                           " with value " +
                           e.value.dump(-1, ' ', false, DataManagement::Json::error_handler_t::replace));
            text += line + "\n";
        }
        if (!eng::DataFolder::WriteFileAtomic(FilePath(), text)) return false;
        std::string back;
        eng::DataFolder::ReadFile(FilePath(), back);
        std::istringstream lines(back);
        for (std::string line; std::getline(lines, line);) eng::Log::Info(line);
        return true;
    }

    bool Load() {
        std::string text;
        if (!eng::DataFolder::ReadFile(FilePath(), text)) {
            eng::Log::Error("Wrong save type. File cleaned esaved");
            Delete();
            Save();
            text.clear();
            eng::DataFolder::ReadFile(FilePath(), text);
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto entry = DataManagement::FieldData::FromString(line);
            std::string error = entry.ok() ? std::string() : entry.error;
            if (error.empty() && entry.value->name.empty()) error = "an entry without a name";
            if (error.empty()) DataManagement::ApplyFields(Self(), Table(), {*entry.value}, &error);
            if (!error.empty()) {
                eng::Log::Error("line save: " + error);
                return false;
            }
        }
        return true;
    }

    // Every field back to its type's empty value (zero, false, empty text or list).
    void Clear() {
        for (auto& f : Table().fields) f.reset(Self());
    }

    void Delete() {
        Clear();
        std::error_code ec;
        std::filesystem::remove(FilePath(), ec);
    }

  protected:
    SaveBase() = default;

  private:
    T& Self() { return static_cast<T&>(*this); }
    static const DataManagement::FieldTable<T>& Table() { return Layout(DataManagement::Tag<T>{}); }
};

}  // namespace Saving
