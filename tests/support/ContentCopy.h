#pragma once
// Copies of the shipped content folder damaged one way each: the content reader's tests and the
// program's start-up tests break the same files the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace content_copy {

namespace fs = std::filesystem;
using json = nlohmann::json;

inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
inline void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// One way of damaging a copy of the content folder.
using Damage = std::function<void(const fs::path& content)>;

// Sets the value at a JSON pointer of one file.
inline Damage Set(std::string file, std::string pointer, json value) {
    return [=](const fs::path& dir) {
        json doc = json::parse(ReadText(dir / file));
        doc[json::json_pointer(pointer)] = value;
        WriteText(dir / file, doc.dump(2));
    };
}
// Removes the key or entry at a JSON pointer of one file.
inline Damage Remove(std::string file, std::string pointer) {
    return [=](const fs::path& dir) {
        json doc = json::parse(ReadText(dir / file));
        json::json_pointer at(pointer);
        json& parent = doc[at.parent_pointer()];
        if (parent.is_array())
            parent.erase(std::stoul(at.back()));
        else
            parent.erase(at.back());
        WriteText(dir / file, doc.dump(2));
    };
}
// Replaces the first occurrence of a text of one file (for faults below the JSON level).
inline Damage Replace(std::string file, std::string find, std::string with) {
    return [=](const fs::path& dir) {
        std::string text = ReadText(dir / file);
        size_t at = text.find(find);
        ASSERT_NE(at, std::string::npos) << file << ": " << find;
        WriteText(dir / file, text.replace(at, find.size(), with));
    };
}
inline Damage RemoveFiles(std::vector<std::string> files) {
    return [=](const fs::path& dir) {
        for (const std::string& f : files) fs::remove(dir / f);
    };
}

// The shipped content folder copied afresh to `to` (what was there is removed).
inline void FreshCopy(const fs::path& to) {
    fs::remove_all(to);
    fs::copy(MEADOWHIVE_CONTENT_DIR, to, fs::copy_options::recursive);
}

}  // namespace content_copy
