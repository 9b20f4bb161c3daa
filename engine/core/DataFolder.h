#pragma once
// The application's private data folder: per user, survives restarts. Chosen in this order: an
// explicit override (the --data-dir flag), the MEADOWHIVE_DATA_DIR environment variable,
// $XDG_DATA_HOME/meadowhive, ~/.local/share/meadowhive. Created on first use.
//
// One process writes a folder: the program takes the folder's lock (Lock) before it reads
// anything there and holds it until it exits. Every write goes through a temporary file of its
// own (a unique name beside the target, created new and never through a link), is flushed and
// then renamed over the target, so a crash leaves the old content or the new, and a link planted
// in the folder never steers a write outside it.
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

class DataFolder {
public:
    static const std::string& Path();
    static void SetOverride(const std::string& path);  // empty clears it

    // Takes the folder's lock ("<folder>/.lock", an advisory flock held for the rest of the
    // process, so a killed holder frees it at once) and removes the temporary files a killed
    // writer left behind. False, with `error` naming the folder and the other holder's process
    // id, when another process holds it. Taking it again in the same process is a no-op.
    static bool Lock(std::string* error = nullptr);

    // Writes bytes to `path` through a temporary file that is flushed and renamed over it, so a
    // crash leaves either the old or the new content. Returns false (and logs) on failure.
    static bool WriteFileAtomic(const std::string& path, const std::string& bytes);
    // The first half of that: the bytes in a new temporary file beside `path`, flushed to the
    // device; `tmp` receives its name. False with `reason` set (nothing is left behind).
    static bool WriteTemporary(const std::string& path, const std::string& bytes, std::string& tmp,
                               std::string& reason);
    // Reads a whole file of at most kMaxReadBytes (a larger one is not one of ours and is not
    // read: false, with `error` saying so when given).
    static constexpr size_t kMaxReadBytes = 64u << 20;
    static bool ReadFile(const std::string& path, std::string& bytes, std::string* error = nullptr);

    // Writes off the game thread. Job runs on one worker thread, jobs in the order given; its
    // result (true: the file is whole under its name; false with the reason) is handed to
    // `done` on the game thread, at the next FinishWrites. A job given under a key while an
    // earlier job of that key still waits to start takes that job's place: of saves asked for
    // while one is writing, only the newest is written (the older would be replaced at once).
    // Without background writes (the default, and the browser build, which has no threads) the
    // job and `done` run at once, inside the call.
    using WriteJob = std::function<bool(std::string& reason)>;
    using WriteDone = std::function<void(bool ok, const std::string& reason)>;
    static void Write(const std::string& key, WriteJob job, WriteDone done);
    static void SetBackgroundWrites(bool on);  // the program turns them on; tests write at once
    // Game thread: hands finished jobs to their `done`, then calls the written hook once if any
    // of them wrote. World::Frame calls it at the start of every frame.
    static void FinishWrites();
    // Waits until every job given so far has run, then FinishWrites. Before a file is read
    // again, and before the program exits.
    static void WaitForWrites();

    // The one listener for changes of the data folder: called on the game thread after a file
    // of the folder was written whole and renamed into place (a background write: at the next
    // frame after the worker finished it), and after files were removed. The browser copies the
    // folder to its storage then. An empty function clears it.
    static void SetWrittenHook(std::function<void()> hook);
    // Whoever removes files of the folder says so here once the change is whole.
    static void NotifyWritten();
};

}  // namespace eng
