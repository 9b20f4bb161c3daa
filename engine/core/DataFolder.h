#pragma once
// The application's private data folder: per user, survives restarts. Chosen in this order: an
// explicit override (the --data-dir flag), the MEADOWHIVE_DATA_DIR environment variable,
// $XDG_DATA_HOME/meadowhive, ~/.local/share/meadowhive. Created on first use.
#include <functional>
#include <string>

namespace eng {

class DataFolder {
public:
    static const std::string& Path();
    static void SetOverride(const std::string& path);  // empty clears it
    // Writes bytes to `path` through a temporary file that is flushed and renamed over it, so a
    // crash leaves either the old or the new content. Returns false (and logs) on failure.
    static bool WriteFileAtomic(const std::string& path, const std::string& bytes);
    static bool ReadFile(const std::string& path, std::string& bytes);
    // Called on the game thread after each completed write (the rename done) or removal of a file
    // in the data folder; the web page copies the folder to the browser's storage from it. Whoever
    // writes or removes files here without WriteFileAtomic calls NotifyChanged once the change is
    // whole. One hook; an empty function clears it.
    static void SetWrittenHook(std::function<void()> hook);
    static void NotifyChanged();
};

}  // namespace eng
