#pragma once
// The checking reader behind LoadContent, shared by every content file (tuning, catalogue, islands,
// variants) and by the fuzz targets; the game itself only calls LoadContent (Content.h).
//
// Every check names the JSON pointer of what it looks at, and the first problem is kept as the one
// message "<file>: <pointer>: <what is wrong>"; every read returns false once there is one. Texts
// from the file are quoted, escaped and cut in messages, so a message is always one short line.
// Numbers are checked finite and inside the range the caller gives. Nothing here throws.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "balance/Content.h"
#include "balance/ContentNames.h"
#include "balance/IslandData.h"
#include "data/GameTypes.h"
#include "engine/core/Math.h"

namespace content_reader {

using json = nlohmann::json;

// A value and where it sits in its document.
struct Node {
    const json& value;
    std::string pointer;  // "" is the document itself
    Node At(std::string_view key) const;
    Node At(size_t i) const;
    bool Has(std::string_view key) const { return value.is_object() && value.contains(std::string(key)); }
};

// A text of the file as a message shows it: in quotes, escaped, at most about 120 bytes.
std::string Quoted(std::string_view text);

class Reader {
  public:
    // `names`: when given, template and sprite names are resolved against them; a name with
    // nothing behind it refuses the load.
    explicit Reader(std::string file, const ContentNames* names = nullptr);
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }
    const ContentNames* names() const { return names_; }

    bool Fail(const Node& n, const std::string& what) { return FailAt(n.pointer, what); }
    bool FailAt(const std::string& pointer, const std::string& what);

    // An object whose keys are all among `allowed` and that holds every key of `required`.
    bool Object(const Node& n, const std::vector<std::string_view>& allowed,
                const std::vector<std::string_view>& required);
    bool Array(const Node& n, bool nonEmpty);
    bool Array(const Node& n, size_t minSize, size_t maxSize);
    // A finite number in [min, max].
    bool Number(const Node& n, double& out, double min, double max);
    bool Float(const Node& n, float& out, double min, double max);
    // A whole number in [min, max].
    bool Int(const Node& n, int32_t& out, int64_t min, int64_t max = INT32_MAX);
    bool Bool(const Node& n, bool& out);
    // [x, z], each finite and within [-limit, limit].
    bool Point(const Node& n, eng::vec2& out, double limit);
    // A non-empty text.
    bool Name(const Node& n, std::string& out);
    // A name of a registered template.
    bool Template(const Node& n, std::string& out);
    // A name of an interface picture. A picture that does not exist yet is noted, not refused:
    // the shipped catalogue names reward icons that are still to be drawn (content/README.md).
    bool Sprite(const Node& n, std::string& out);
    // "#RRGGBB" or "#RRGGBBAA".
    bool Color(const Node& n, eng::vec4& out);
    bool Rarity(const Node& n, BeeRarity& out);
    // A list of names, each read by `each` (Name, Template, ...).
    bool Names(const Node& n, std::vector<std::string>& out, bool nonEmpty,
               bool (Reader::*each)(const Node&, std::string&) = &Reader::Name);

  private:
    std::string file_;
    std::string error_;
    const ContentNames* names_;
};

// Parses a file's text; a syntax error is reported with its line and column.
bool ParseText(Reader& r, std::string_view bytes, json& out);
// Reads the file named by r.file() and parses it.
bool ParseFile(Reader& r, json& out);

// The readers of the four kinds of file, in the order LoadContent runs them: variants name
// tuning's formula assets and the islands, and islands pin the catalogue's flower models.
bool ReadTuning(Reader& r, const json& doc, BalanceContent& c);
bool ReadCatalogue(Reader& r, const json& doc, CatalogueTables& t);
bool ReadIsland(Reader& r, const json& doc, const CatalogueTables& catalogue, IslandData& out);
bool ReadVariants(Reader& r, const json& doc, BalanceContent& c);
// materials.json; contentDir is where the textures it names are looked for (each must read as a PNG).
bool ReadMaterials(Reader& r, const json& doc, const std::string& contentDir, MaterialTable& out);

}  // namespace content_reader
