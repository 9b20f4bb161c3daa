/*
 * Loads an island's JSON, checks it against the catalogue, sets coordinates in it and writes it
 * back. Load must succeed first, since it sets the path that Check and Write use.
 */
#include "app/editor/IslandDocument.h"

#include <cmath>

#include "balance/ContentReader.h"
#include "engine/core/DataFolder.h"

bool IslandDocument::Load(const std::string& path, std::string* error) {
    content_reader::Reader r(path);
    nlohmann::json plain;
    // This first parse supplies the error message; the second, below, fills the document that
    // keeps key order. A failure here leaves the old document and path in place.
    if (!content_reader::ParseFile(r, plain)) {
        if (error) *error = r.error();
        return false;
    }
    std::string bytes;
    eng::DataFolder::ReadFile(path, bytes);
    json = Json::parse(bytes);
    path_ = path;
    return true;
}

bool IslandDocument::Check(const CatalogueTables& catalogue, const ContentNames* names, IslandData& out,
                           std::string* error) const {
    content_reader::Reader r(path_, names);
    // Filled separately so that out changes only when the whole check passes.
    IslandData d;
    // The checking reader reads the plain document; the order of keys does not matter to it.
    if (!content_reader::ReadIsland(r, nlohmann::json::parse(json.dump()), catalogue, d)) {
        if (error) *error = r.error();
        return false;
    }
    out = std::move(d);
    return true;
}

std::string IslandDocument::Text() const {
    return json.dump(2) + "\n";
}

bool IslandDocument::Write(std::string* error) const {
    if (eng::DataFolder::WriteFileAtomic(path_, Text())) return true;
    if (error) *error = path_ + ": cannot be written";
    return false;
}

void IslandDocument::SetCoordinate(Json& slot, float value) {
    double cm = std::round(double(value) * 100) / 100;
    // A slot of 12.346 given 12.346 rounds to 12.35, differs by 0.004 and so keeps its three
    // decimals.
    if (slot.is_number() && std::fabs(slot.get<double>() - cm) < 0.005) return;
    // A whole number of metres stays a whole number, as designers write them.
    if (cm == std::trunc(cm)) {
        slot = static_cast<int64_t>(cm);
        return;
    }
    slot = cm;
}

void IslandDocument::SetPoint(Json& slot, eng::vec2 p) {
    if (!slot.is_array() || slot.size() != 2) slot = Json::array({0, 0});
    SetCoordinate(slot[0], p.x);
    SetCoordinate(slot[1], p.y);
}
