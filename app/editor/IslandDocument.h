#pragma once
// An island file as the editor holds it: the JSON document in the file's own key order, written
// back exactly as the shipped files are formatted (two-space indent, one value a line), so that a
// save of an unchanged island gives the same bytes and a diff shows only what changed. Numbers the
// editor sets are kept as they stand when the new value is the same to the centimetre, and are
// written to the centimetre otherwise.
#include <nlohmann/json.hpp>
#include <string>

#include "balance/ContentNames.h"
#include "balance/IslandData.h"
#include "engine/core/Math.h"

struct CatalogueTables;

class IslandDocument {
  public:
    using Json = nlohmann::ordered_json;

    // Reads and parses the file; a syntax error gives "<file>: <reason with line and column>".
    bool Load(const std::string& path, std::string* error);
    // Checks the document as start-up checks the file ("<file>: <pointer>: <reason>") and gives
    // the island it describes.
    bool Check(const CatalogueTables& catalogue, const ContentNames* names, IslandData& out,
               std::string* error) const;
    // The file's text.
    std::string Text() const;
    // Writes the text through a temporary file renamed over the old one (a failed save leaves
    // the old file whole).
    bool Write(std::string* error) const;

    const std::string& path() const { return path_; }
    Json json;

    // Sets a coordinate, keeping the value in place when it is the same to the centimetre.
    static void SetCoordinate(Json& slot, float value);
    // Sets [x, z] the same way (an absent or malformed slot becomes a fresh pair).
    static void SetPoint(Json& slot, eng::vec2 p);

  private:
    std::string path_;
};
