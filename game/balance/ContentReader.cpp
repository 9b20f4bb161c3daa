/*
 * Turns the text of a JSON content file into checked C++ values or, on failure, one message naming
 * the file and the place. ParseFile loads the bytes and hands them to ParseText, which builds the
 * document; a caller then wraps that in a Node and descends with At, each step lengthening the
 * pointer that messages show. The Reader methods test a value's type before its content and report
 * through FailAt. Check a container before descending, since At throws on an absent key or index.
 * The one thing that changes in a Reader between calls is its stored error.
 */
#include "balance/ContentReader.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/DataFolder.h"

namespace content_reader {
namespace {

// A key as a step of a JSON pointer ("~" and "/" escaped as ~0 and ~1). Pointers are shown in
// messages, so a key's control characters are shown as \xNN and a long key is cut.
std::string Escape(std::string_view key) {
    std::string out;
    size_t shown = 0;
    for (; shown < key.size(); ++shown) {
        unsigned char c = static_cast<unsigned char>(key[shown]);
        // The limit counts escaped output, so a key made of control characters stops after 30 of
        // them, at four bytes each. Continuation bytes (10xxxxxx) still pass, which lets a
        // character begun before the limit finish.
        if (out.size() >= 120 && (c & 0xC0) != 0x80) break;  // cut, but never inside a character
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else if (c < 0x20 || c == 0x7F) {
            static const char* kHex = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else
            out += static_cast<char>(c);
    }
    if (shown < key.size()) out += "…";
    return out;
}

std::string TypeOf(const json& v) {
    return v.type_name();
}

// Limits at or beyond the float maximum read as inf. Whole ones go through int64_t so that they
// print as 5 and not 5.0: Range(0, 2.5) gives "[0, 2.5]".
std::string Range(double min, double max) {
    auto text = [](double x) {
        if (x >= std::numeric_limits<float>::max()) return std::string("inf");
        if (x <= -std::numeric_limits<float>::max()) return std::string("-inf");
        json j = x;
        if (x == std::floor(x) && std::fabs(x) < 1e15) j = static_cast<int64_t>(x);
        return j.dump();
    };
    // The smallest positive float stands for "above zero".
    if (min > 0 && min < 1e-30) return "(0, " + text(max) + "]";
    return "[" + text(min) + ", " + text(max) + "]";
}

// At most `most` bytes of text, cut at the start of a UTF-8 sequence so that no character is split.
std::string_view Cut(std::string_view text, size_t most) {
    if (text.size() <= most) return text;
    // text[cut] is readable because the text is longer than `most`. If that byte continues a
    // character, the cut moves back to its lead byte: with a two-byte character at 119 and 120, a
    // cut at 120 becomes 119.
    size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

}  // namespace

// The child refers into the same document, so the document must outlive the nodes made from it.
// The json `at` throws on a missing key or a value that is no object.
Node Node::At(std::string_view key) const {
    return {value.at(std::string(key)), pointer + "/" + Escape(key)};
}
Node Node::At(size_t i) const {
    return {value.at(i), pointer + "/" + std::to_string(i)};
}

std::string Quoted(std::string_view text) {
    std::string_view shown = Cut(text, 120);
    // dump adds the quotes and escapes; the replace handler substitutes U+FFFD for invalid UTF-8,
    // where the default handler would throw.
    std::string out = json(std::string(shown)).dump(-1, ' ', false, json::error_handler_t::replace);
    if (shown.size() < text.size()) out += "…(" + std::to_string(text.size()) + " bytes)";
    return out;
}

// Keeps the pointer to `names`, not a copy, so its target must outlive the reader; null turns name
// lookups off.
Reader::Reader(std::string file, const ContentNames* names) : file_(std::move(file)), names_(names) {}

bool Reader::FailAt(const std::string& pointer, const std::string& what) {
    // The first problem wins: later calls leave the message alone, so carrying on after a failure
    // cannot hide the cause.
    if (error_.empty()) error_ = file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
    return false;
}

bool Reader::Object(const Node& n, const std::vector<std::string_view>& allowed,
                    const std::vector<std::string_view>& required) {
    if (!n.value.is_object()) return Fail(n, "expected an object, found " + TypeOf(n.value));
    // Unknown keys are refused before missing ones are looked for, so a misspelt required key is
    // reported under the spelling found in the file.
    for (auto it = n.value.begin(); it != n.value.end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == it.key();
        if (!known) return FailAt(n.pointer + "/" + Escape(it.key()), "unknown key " + Quoted(it.key()));
    }
    // Once this passes, At cannot throw for a required key; optional keys still need Has.
    for (std::string_view r : required)
        if (!n.Has(r)) return Fail(n, "missing key \"" + std::string(r) + "\"");
    return true;
}

bool Reader::Array(const Node& n, bool nonEmpty) {
    if (!n.value.is_array()) return Fail(n, "expected an array, found " + TypeOf(n.value));
    if (nonEmpty && n.value.empty()) return Fail(n, "needs at least one entry");
    return true;
}

bool Reader::Array(const Node& n, size_t minSize, size_t maxSize) {
    if (!Array(n, false)) return false;
    size_t size = n.value.size();
    if (size < minSize || size > maxSize) {
        std::string want = minSize == maxSize ? std::to_string(minSize)
                                              : std::to_string(minSize) + " to " + std::to_string(maxSize);
        return Fail(n, "holds " + std::to_string(size) + " entries, needs " + want);
    }
    return true;
}

bool Reader::Number(const Node& n, double& out, double min, double max) {
    if (!n.value.is_number()) return Fail(n, "expected a number, found " + TypeOf(n.value));
    double v = n.value.get<double>();
    // NaN compares false with both limits, so the range tests alone would let it through. `out` is
    // written on success only.
    if (!std::isfinite(v) || v < min || v > max)
        return Fail(n, "number " + n.value.dump() + " is outside " + Range(min, max));
    out = v;
    return true;
}

bool Reader::Float(const Node& n, float& out, double min, double max) {
    double v = 0;
    // Capping the upper limit at the float maximum keeps the narrowing below from overflowing,
    // even when the caller passes infinity.
    if (!Number(n, v, min, std::min(max, double(std::numeric_limits<float>::max())))) return false;
    out = static_cast<float>(v);
    return true;
}

bool Reader::Int(const Node& n, int32_t& out, int64_t min, int64_t max) {
    // The stored kind decides, not the value: 3.0 is held as floating point and refused.
    if (!n.value.is_number_integer()) return Fail(n, "expected a whole number, found " + TypeOf(n.value));
    int64_t v = n.value.get<int64_t>();
    // An unsigned value beyond int64_t turns negative in the get above: 18446744073709551615 reads
    // as -1 and could pass a minimum of -1. INT64_MAX fails instead, because `max` is capped at
    // INT32_MAX next.
    if (n.value.is_number_unsigned() && n.value.get<uint64_t>() > uint64_t(INT32_MAX)) v = INT64_MAX;
    max = std::min<int64_t>(max, INT32_MAX);
    if (v < min || v > max) return Fail(n, "number " + n.value.dump() + " is outside " + Range(double(min), double(max)));
    out = static_cast<int32_t>(v);
    return true;
}

bool Reader::Bool(const Node& n, bool& out) {
    if (!n.value.is_boolean()) return Fail(n, "expected true or false, found " + TypeOf(n.value));
    out = n.value.get<bool>();
    return true;
}

bool Reader::Point(const Node& n, eng::vec2& out, double limit) {
    if (!n.value.is_array() || n.value.size() != 2)
        return Fail(n, "expected [x, z], found " +
                           (n.value.is_array() ? "an array of " + std::to_string(n.value.size()) : TypeOf(n.value)));
    float x = 0, z = 0;
    // Both coordinates go to locals first, so `out` stays untouched unless both pass, and an error
    // points at /0 or /1.
    if (!Float(n.At(0), x, -limit, limit) || !Float(n.At(1), z, -limit, limit)) return false;
    out = {x, z};
    return true;
}

bool Reader::Name(const Node& n, std::string& out) {
    if (!n.value.is_string()) return Fail(n, "expected a text, found " + TypeOf(n.value));
    // Assigned before the check for emptiness, so `out` may be overwritten even when the result is
    // false.
    out = n.value.get<std::string>();
    if (out.empty()) return Fail(n, "must not be empty");
    return true;
}

bool Reader::Template(const Node& n, std::string& out) {
    if (!Name(n, out)) return false;
    // hasTemplate itself is tested because calling an empty std::function throws. Without names or
    // without that function, a non-empty text is accepted unresolved.
    if (names_ && names_->hasTemplate && !names_->hasTemplate(out))
        return Fail(n, "no template named " + Quoted(out));
    return true;
}

bool Reader::Sprite(const Node& n, std::string& out) {
    if (!Name(n, out)) return false;
    if (names_ && names_->hasSprite && !names_->hasSprite(out))
        return Fail(n, "no picture named " + Quoted(out));
    return true;
}

bool Reader::Color(const Node& n, eng::vec4& out) {
    std::string s;
    if (!Name(n, s)) return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length test comes first, so s[0] exists and the digits after # form whole pairs.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    float ch[4] = {0, 0, 0, 1};
    // i runs 1, 3, 5, 7 and i / 2 gives channels 0 to 3. "#FF8000" yields 1, 128/255 (about 0.502)
    // and 0, and alpha keeps its preset 1.
    for (size_t i = 1; ok && i < s.size(); i += 2) {
        int hi = hex(s[i]), lo = hex(s[i + 1]);
        ok = hi >= 0 && lo >= 0;
        if (ok) ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) return Fail(n, "colour " + Quoted(s) + " is not #RRGGBB or #RRGGBBAA");
    out = eng::vec4(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

bool Reader::Rarity(const Node& n, BeeRarity& out) {
    std::string s;
    if (!Name(n, s)) return false;
    // The match is exact, case included: "rare" is refused and `out` keeps its value.
    if (s == "Common")
        out = BeeRarity::Common;
    else if (s == "Rare")
        out = BeeRarity::Rare;
    else if (s == "Epic")
        out = BeeRarity::Epic;
    else
        return Fail(n, "unknown bee rarity " + Quoted(s) + " (Common, Rare or Epic)");
    return true;
}

bool Reader::Names(const Node& n, std::vector<std::string>& out, bool nonEmpty,
                   bool (Reader::*each)(const Node&, std::string&)) {
    if (!Array(n, nonEmpty)) return false;
    // Old contents go first. If an entry fails, `out` holds the entries before it; duplicates are
    // kept.
    out.clear();
    for (size_t i = 0; i < n.value.size(); ++i) {
        std::string s;
        if (!(this->*each)(n.At(i), s)) return false;
        out.push_back(std::move(s));
    }
    return true;
}

// sax_parse calls the handler through its static type, so Dom's parse_error replaces the library's
// and captures the message instead of throwing. On false, `out` may hold a partly built document
// and must not be used.
bool ParseText(Reader& r, std::string_view bytes, json& out) {
    struct Dom : nlohmann::detail::json_sax_dom_parser<json> {
        using nlohmann::detail::json_sax_dom_parser<json>::json_sax_dom_parser;
        std::string message;
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
            message = ex.what();
            // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
            size_t tag = message.find("] ");
            if (tag != std::string::npos) message = message.substr(tag + 2);
            // The message quotes the last token read, which may be a whole long text.
            if (message.size() > 300) message = std::string(Cut(message, 300)) + "…";
            return false;
        }
    } dom(out, false);
    if (!json::sax_parse(bytes, &dom) || !dom.message.empty())
        return r.FailAt("", dom.message.empty() ? "not valid JSON" : dom.message);
    return true;
}

bool ParseFile(Reader& r, json& out) {
    std::string bytes;
    std::error_code ec;
    // The error_code overload makes a missing path return false rather than throw, and directories
    // are refused before a read is tried.
    if (!std::filesystem::is_regular_file(r.file(), ec) || !eng::DataFolder::ReadFile(r.file(), bytes))
        return r.FailAt("", "cannot read the file");
    return ParseText(r, bytes, out);
}

}  // namespace content_reader
