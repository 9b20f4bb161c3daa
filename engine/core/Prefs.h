#pragma once
// The key-value preference store (integers and texts). Loaded from "prefs.json" in the data folder
// at first use; written by Save() through an atomic replace, so an interrupted write never leaves
// it unreadable. A file that cannot be read is logged and the store starts afresh.
#include <string>

namespace eng {

class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Forget the in-memory store so that the next use reads the file again (tests, data-dir change).
    static void Unload();
    static std::string FilePath();
};

}  // namespace eng
