#include "balance/Strings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "balance/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
using Table = std::map<std::string, std::string, std::less<>>;
constexpr Language kLanguages[] = {Language::English, Language::Chinese};

struct State {
    Table tables[2];
    Language current = Language::English;
    std::set<std::string, std::less<>> missingLogged;
    bool hooked = false;
};
State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        // A fresh world starts in English; the tables stay loaded, as content does.
        eng::World::AddResetHook([] {
            S().current = Language::English;
            S().missingLogged.clear();
        });
    }
    return s;
}

// A flat object of non-empty texts.
bool ReadTable(content_reader::Reader& r, const nlohmann::json& doc, Table& out) {
    content_reader::Node root{doc, ""};
    if (!doc.is_object()) return r.Fail(root, "expected an object of key: text");
    for (const auto& [key, value] : doc.items()) {
        content_reader::Node n = root.At(key);
        std::string text;
        if (!r.Name(n, text)) return false;
        out.emplace(key, std::move(text));
    }
    return true;
}
}  // namespace

const std::string& Strings::Get(std::string_view key) {
    return Get(key, S().current);
}

const std::string& Strings::Get(std::string_view key, Language language) {
    State& s = S();
    const Table& t = s.tables[static_cast<int>(language)];
    if (auto it = t.find(key); it != t.end()) return it->second;
    auto [at, added] = s.missingLogged.emplace(key);
    if (added) eng::Log::Error("no text for \"" + *at + "\"");
    return *at;
}

float Strings::WidestInEms(std::string_view key) {
    float widest = 0;
    for (Language l : kLanguages) {
        float width = 0;
        for (unsigned char c : Get(key, l)) {
            if ((c & 0xC0) == 0x80) continue;  // inside a character
            width += c >= 0xE0 ? 1.7f : 1.0f;  // three- and four-byte characters: CJK and wider
        }
        widest = std::max(widest, width);
    }
    return widest;
}

Language Strings::language() {
    return S().current;
}

void Strings::SetLanguage(Language language) {
    S().current = language;
    languageChanged.Invoke();
}

Language Strings::FromLocale(std::string_view locale) {
    return locale.substr(0, 2) == "zh" ? Language::Chinese : Language::English;
}

const char* Strings::Code(Language language) {
    return language == Language::Chinese ? "zh" : "en";
}

bool Strings::Load(const std::string& contentDir, std::string* error) {
    namespace fs = std::filesystem;
    Table read[2];
    std::string paths[2];
    for (Language l : kLanguages) {
        const int i = static_cast<int>(l);
        paths[i] = (fs::path(contentDir) / "strings" / (std::string(Code(l)) + ".json")).string();
        content_reader::Reader r(paths[i]);
        nlohmann::json doc;
        if (!content_reader::ParseFile(r, doc) || !ReadTable(r, doc, read[i])) {
            if (error) *error = r.error();
            return false;
        }
    }
    // Every key of each table in the other one.
    for (int i = 0; i < 2; ++i)
        for (const auto& entry : read[i])
            if (!read[1 - i].count(entry.first)) {
                content_reader::Reader r(paths[1 - i]);
                r.FailAt("/" + entry.first, "missing (" + fs::path(paths[i]).filename().string() + " has it)");
                if (error) *error = r.error();
                return false;
            }
    for (int i = 0; i < 2; ++i) S().tables[i] = std::move(read[i]);
    return true;
}
