/*
 * Looks up texts by key in one table per language and fills their numbered marks with values. Load
 * reads both files, checks that their keys and marks agree and only then replaces the tables, so a
 * failed load leaves the earlier texts in use. The lookups share one state behind S(), where the
 * current language picks the table. SetLanguage changes that language and then tells the
 * listeners.
 */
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
// A language's enum value is used as the index into the two-element arrays, so the values have to
// be 0 and 1.
constexpr Language kLanguages[] = {Language::English, Language::Chinese};

struct State {
    Table tables[2];
    Language current = Language::English;
    // Also owns the strings Get returns for unknown keys. Such a reference holds until a world
    // reset clears the set.
    std::set<std::string, std::less<>> missingLogged;
    bool hooked = false;
};
State& S() {
    static State s;
    if (!s.hooked) {
        // Set before the hook is added, so a call of S() during the registration would not add a
        // second one.
        s.hooked = true;
        // A fresh world starts in English; the tables stay loaded, as content does.
        eng::World::AddResetHook([] {
            S().current = Language::English;
            S().missingLogged.clear();
        });
    }
    return s;
}

// Where a text has a mark {i}: the mark's offset, length and i.
struct Mark {
    size_t at, length;
    size_t index;
};
std::vector<Mark> Marks(std::string_view text) {
    std::vector<Mark> marks;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        size_t close = open + 1, index = 0;
        // Takes at most two digits: "{12}" is a mark of length 4 with index 12, while "{123}"
        // stops at the 3, which is no closing brace. "{}" has no digit and is skipped as well;
        // such text stays as written.
        while (close < text.size() && close - open <= 2 && text[close] >= '0' && text[close] <= '9')
            index = index * 10 + size_t(text[close++] - '0');
        if (close == open + 1 || close >= text.size() || text[close] != '}') continue;
        marks.push_back({open, close + 1 - open, index});
    }
    return marks;
}

// The indices a text marks, each once, in order: what both languages must agree on.
std::string MarkSet(std::string_view text) {
    // The set sorts and drops repeats, so "{1} of {0}, {1}" gives "{0}, {1}" and word order may
    // differ between languages.
    std::set<size_t> indices;
    for (const Mark& m : Marks(text)) indices.insert(m.index);
    std::string names;
    for (size_t i : indices) names += (names.empty() ? "{" : ", {") + std::to_string(i) + "}";
    return names.empty() ? "none" : names;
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
    // The set logs each missing key once, however often it is asked for, and the key itself stands
    // in for the text.
    auto [at, added] = s.missingLogged.emplace(key);
    if (added) eng::Log::Error("no text for \"" + *at + "\"");
    return *at;
}

std::string Strings::Format(std::string_view key, const std::vector<std::string>& values) {
    const std::string& text = Get(key);
    std::string out;
    size_t from = 0;
    for (const Mark& m : Marks(text)) {
        // A mark without a value stays visible, because `from` does not move past it: "Sell {0}
        // for {1}" with the one value "5" gives "Sell 5 for {1}". Marks inside a value are not
        // filled, as the marks were found beforehand.
        if (m.index >= values.size()) continue;
        out.append(text, from, m.at - from);
        out += values[m.index];
        from = m.at + m.length;
    }
    out.append(text, from);
    return out;
}

float Strings::WidestInEms(std::string_view key) {
    float widest = 0;
    for (Language l : kLanguages) {
        float width = 0;
        for (unsigned char c : Get(key, l)) {
            // UTF-8 continuation bytes have the form 10xxxxxx, so each character counts once, by
            // its first byte. Two Chinese characters take six bytes and count 3.4; a mark such as
            // "{0}" counts as its three characters.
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
    // Must precede the event, so that listeners asking for their texts again get the new language.
    S().current = language;
    languageChanged.Invoke();
}

Language Strings::FromLocale(std::string_view locale) {
    // Matches "zh", "zh_CN" and "zh-TW" alike; a shorter or empty locale gives English.
    return locale.substr(0, 2) == "zh" ? Language::Chinese : Language::English;
}

const char* Strings::Code(Language language) {
    // Load builds the file names from these codes, so changing one means renaming its file.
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
                // A reader on the file that lacks the key, so that the error names the file to be
                // edited.
                content_reader::Reader r(paths[1 - i]);
                r.FailAt("/" + entry.first, "missing (" + fs::path(paths[i]).filename().string() + " has it)");
                if (error) *error = r.error();
                return false;
            }
    // The same marks in both texts of a key: a value the other language never shows would be lost.
    for (const auto& [key, text] : read[0]) {
        // at() finds its key, since the loop above has shown that both tables have the same ones.
        std::string ours = MarkSet(text), theirs = MarkSet(read[1].at(key));
        if (ours == theirs) continue;
        content_reader::Reader r(paths[1]);
        r.FailAt("/" + key,
                 "marks " + theirs + " where " + fs::path(paths[0]).filename().string() + " has " + ours);
        if (error) *error = r.error();
        return false;
    }
    for (int i = 0; i < 2; ++i) S().tables[i] = std::move(read[i]);
    return true;
}
