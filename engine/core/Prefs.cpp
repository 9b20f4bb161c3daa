/*
 * Keeps preferences in one process-wide map of integers and strings. Reads and changes go through
 * Loaded(), which fills the map from the file on first use and afterwards just returns it. Setters
 * and deletes change memory only; nothing reaches the disk until Save.
 */
#include "engine/core/Prefs.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
using Value = std::variant<int, std::string>;
struct Store {
    bool loaded = false;
    std::map<std::string, Value> values;
};
Store& S() {
    static Store s;
    return s;
}
Store& Loaded() {
    Store& s = S();
    if (s.loaded) return s;
    // Set before reading, so a missing or broken file is tried once and not at each access.
    s.loaded = true;
    s.values.clear();
    std::string bytes;
    std::string path = Prefs::FilePath();
    // A missing file gives an empty store without logging an error.
    if (!std::filesystem::exists(path)) return s;
    try {
        if (!DataFolder::ReadFile(path, bytes)) throw std::runtime_error("cannot read file");
        auto j = nlohmann::json::parse(bytes);
        if (!j.is_object()) throw std::runtime_error("not an object");
        for (auto& [k, v] : j.items()) {
            // Other kinds, such as true or 1.5, are skipped, so the next Save leaves them out of
            // the file.
            if (v.is_number_integer())
                s.values[k] = v.get<int>();
            else if (v.is_string())
                s.values[k] = v.get<std::string>();
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("preferences unreadable, starting afresh: ") + e.what());
        s.values.clear();
    }
    return s;
}
}  // namespace

std::string Prefs::FilePath() { return DataFolder::Path() + "/prefs.json"; }

int Prefs::GetInt(const std::string& key, int def) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // A key stored as a string also yields def; std::get would throw on it.
    if (it == v.end() || !std::holds_alternative<int>(it->second)) return def;
    return std::get<int>(it->second);
}
void Prefs::SetInt(const std::string& key, int value) { Loaded().values[key] = value; }
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end() || !std::holds_alternative<std::string>(it->second)) return def;
    return std::get<std::string>(it->second);
}
void Prefs::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }
bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }
void Prefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }
void Prefs::DeleteAll() { Loaded().values.clear(); }
// Changes not yet saved are lost.
void Prefs::Unload() { S() = Store{}; }

void Prefs::Save() {
    nlohmann::json j = nlohmann::json::object();
    // Going through Loaded() means a Save with no earlier access writes the file's entries back
    // instead of an empty object.
    for (auto& [k, v] : Loaded().values) {
        if (std::holds_alternative<int>(v))
            j[k] = std::get<int>(v);
        else
            j[k] = std::get<std::string>(v);
    }
    DataFolder::WriteFileAtomic(FilePath(), j.dump(1));
}

}  // namespace eng
