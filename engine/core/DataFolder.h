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
    // Whoever writes or removes files of the data folder says so here once the change is whole;
    // the one listener hears it at once (the web page copies the folder to the browser's storage
    // then). An empty listener clears it.
    static void SetChangedListener(std::function<void()> listener);
    static void NotifyChanged();
};

}  // namespace eng
