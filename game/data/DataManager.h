#pragma once
// The persistent single instance of a record type T (T derives from DataManager<T>).
//
// Data() makes the instance on first use: read from the record's file, or all defaults on a first
// start. The instance keeps its address for the rest of the run: Clear and Load assign into it,
// so a reference taken earlier stays valid and sees the new values. Save writes the whole record.
//
// The stored file is "pl_data_<Namespace.Type>.gd" in the data folder, with up to three backups
// beside it ("<name>.bak", ".bak2", ".bak3", newest first).
//
// A file is usable when it reads, its checksum matches (a file without one is an older file),
// every entry fits its field's type and range, it has entries at all, and it holds every field
// that its newest readable backup holds. Anything else makes it damaged, and reading recovers in
// this order: the file; else the newest usable backup (logged, with the field and the value that
// failed); else the entries of the file that could be applied over defaults, written back as a
// new file (logged "Something goes wrong!. Create new file for <name>."). The backups are never
// removed by a recovery.
//
// The backups roll forward only after the file was read cleanly (or on a first start): the first
// save after such a start makes the file backup 1 (the older ones move down, the oldest drops
// out), and each later save of the run makes the file it replaces backup 1 in place of the one
// there. So backup 1 holds the save before the last, and a file damaged late in a run is
// recovered with all but its last save; backups 2 and 3 hold records from earlier runs. A start
// from a damaged file rolls nothing for the whole run, so a bad start cannot push the good
// backups out.
//
// Save encodes the record on the calling (game) thread and leaves the writing to the data
// folder's writer (eng::DataFolder::Write): in the program a worker thread, so a frame pays only
// for the encoding; saves asked for while one is being written coalesce into the newest. Every
// read of the file waits for the writes given before it.
//
// A save that cannot be written keeps the game running with the record in memory; the next save
// tries again. The first failure of a run of failures logs "Progress can't be saved: <reason>"
// and raises saveFailed(reason), so the game can tell the player once (a background write tells
// at the frame after it failed).
//
// The member definitions are in DataManagerImpl.h; each record type instantiates them once in the
// .cpp that holds its field table, so this header stays light for the code that uses the record.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace DataManagement {

class FieldDataRepository;
template <class T>
struct LoadResult;

template <class T>
class DataManager {
  public:
    static T& Data() {
        if (!instance_) Adopt(ReadOrCreate());
        return *instance_;
    }
    // False when the file could not be written (logged); a write still running counts as written.
    static bool Save();

    // A change that matters (a purchase, a chest, a taming, a merge) asks for a save soon: the
    // game saves when SaveDue says so, at most one save a kSaveSoonSeconds of real time, so a
    // burst of purchases is one save and a closed tab or a crash loses at most about a second.
    static constexpr double kSaveSoonSeconds = 1.0;
    static void SaveSoon() { saveAsked_ = true; }
    static bool SaveDue() { return saveAsked_ && eng::Time::unscaledTime - lastSave_ >= kSaveSoonSeconds; }

    // Raised with the system's reason when a save fails after the previous one succeeded.
    // Raised by a failed save; the save-failed notice answers.
    static inline eng::Event<const std::string&> saveFailed;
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

    // The save transfer: the whole record as text (the record as it is in memory, so it holds
    // this moment's progress), and back. The text is kTransferPrefix, then the Base64 of the
    // bytes a file of the record holds: the stored value and its checksum (FileChecksum.h), so
    // any changed, lost or added character is refused. White space and line breaks anywhere in
    // it are ignored (a mail program's wrapping, a paste's new lines).
    //
    // ImportText takes a text only when it passes the checks a file on disk gets (it decodes, it
    // is a record of this type, every entry fits its field) and holds every field of the record.
    // A text of the older form (the store's plain Base64 of the value, without prefix and
    // checksum) is still taken, and said so in `note`; a field it lacks keeps the current
    // record's value (named in `note`), never a default. A taken text is written as the record's
    // file, the record it replaces becoming backup 1 (saved first, so the backup holds this
    // moment's progress), and becomes the instance. A refused one changes nothing, in memory or
    // on disk, and `error` says why, naming what is wrong.
    static constexpr const char* kTransferPrefix = "MHSAVE2:";
    static constexpr size_t kMaxTransferChars = 4 << 20;
    static std::string ExportText();
    static bool ImportText(const std::string& text, std::string* error = nullptr, std::string* note = nullptr);

    // Forgets the instance without writing it, so that the next Data() reads the file again.
    // Registered as a world reset hook: tests start each case from the file of their own folder.
    static void Forget() {
        eng::DataFolder::WaitForWrites();
        instance_.reset();
        backup_ = 0;
        failing_ = false;
        saveAsked_ = false;
        lastSave_ = -1e300;
    }

  private:
    static void Adopt(T&& value);
    // The outcome of a save's write, on the game thread.
    static void Finished(bool ok, const std::string& reason);
    // Reads the file `fileName` into target (a new T); false with the reason when it is damaged.
    // `names` receives the stored entry names of a file that decodes.
    static bool ReadInto(T& target, const std::string& fileName, std::string& error,
                         std::vector<std::string>* names = nullptr);
    // The checks ReadInto makes, on a read already done (a file's or a transfer text's).
    static bool ApplyRead(T& target, const LoadResult<FieldDataRepository>& read, std::string& error,
                          std::vector<std::string>* names);
    // The record's fields that the newest readable backup holds and `names` lacks, as text ("" when
    // none is missing).
    static std::string MissingFromBackup(const std::vector<std::string>& names);
    // Logs the record's fields that `names` lacks and the names that are no field (an older
    // file, or a file of a later build): both load, but a player's missing progress is traceable.
    static void LogUnmatchedNames(const std::vector<std::string>& names);
    static inline std::unique_ptr<T> instance_;
    // What the next save does with the backups: Shift after a clean start, then Replace; None
    // for a run that started from a damaged file. Read and moved on by the writing job.
    static inline std::atomic<int> backup_{0};
    static inline bool failing_ = false;     // the last save failed (saveFailed was raised)
    static inline bool saveAsked_ = false;   // SaveSoon since the last save
    static inline double lastSave_ = -1e300; // unscaled time of the last save
};

}  // namespace DataManagement
