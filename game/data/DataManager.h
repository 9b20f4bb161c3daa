#pragma once
// The persistent single instance of a record type T (T derives from DataManager<T>).
//
// Data() makes the instance on first use: read from the record's file, or all defaults on a first
// start. The instance keeps its address for the rest of the run: Clear and Load assign into it,
// so a reference taken earlier stays valid and sees the new values. Save writes the whole record.
//
// The stored file is "pl_data_<Namespace.Type>.gd" in the data folder; the file it replaced is
// kept beside it as "<name>.bak". Reading recovers in this order: the file; else its backup
// (logged); else the entries of the file that could be applied over defaults, written back as a
// new file (logged "Something goes wrong!. Create new file for <name>.").
//
// The member definitions are in DataManagerImpl.h; each record type instantiates them once in the
// .cpp that holds its field table, so this header stays light for the code that uses the record.
#include <memory>
#include <string>

namespace DataManagement {

class FieldDataRepository;

template <class T>
class DataManager {
  public:
    static T& Data() {
        if (!instance_) Adopt(ReadOrCreate());
        return *instance_;
    }
    static bool Save();  // false when the file could not be written (logged)
    static void Clear();
    static void Delete();
    static bool Exists();
    static void Load();
    static constexpr bool IsTestBuild = false;
    static std::string StoreFileName();
    static FieldDataRepository GetFieldsData(const T& target);
    // False at the first entry whose value does not fit its field (earlier entries stay applied),
    // or when the repository holds no entries array; `error` then says why.
    static bool SetFieldsData(T& target, const FieldDataRepository& repository, std::string* error = nullptr);
    static T ReadOrCreate();

    // Forgets the instance without writing it, so that the next Data() reads the file again.
    // Registered as a world reset hook: tests start each case from the file of their own folder.
    static void Forget() { instance_.reset(); }

  private:
    static void Adopt(T&& value);
    static bool ReadInto(T& target, const std::string& fileName, std::string& error);
    static inline std::unique_ptr<T> instance_;
};

}  // namespace DataManagement
