#pragma once
// One island open in the editor: its file (IslandDocument) and the island built from it in the
// current world, kept in step. Operations change either the live island (the flower brush's
// commands) or the document (places, flowers put down by hand) and then bring the other side up
// to date, so that Save writes what the designer sees. Each operation can be taken back by Undo
// (the document before it is kept, and the island is built from it again).
//
// The world needs the game's content registered (content::RegisterAll) and the catalogue applied
// (flowers build their models from it).
#include <string>
#include <vector>

#include "app/editor/IslandDocument.h"
#include "balance/ContentNames.h"
#include "balance/IslandData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
struct Ray;
}  // namespace eng
class FlowersGenerator;
struct CatalogueTables;

class IslandSession {
  public:
    // `catalogue` and `names` check the document as start-up checks the files.
    IslandSession(const CatalogueTables& catalogue, const ContentNames* names);

    // Reads, checks and builds the island of that file; false with the one message otherwise.
    bool Open(const std::string& path, std::string* error);

    eng::Object* island() const { return island_.get(); }
    FlowersGenerator* brush() const;
    const IslandData& data() const { return data_; }
    const IslandDocument& document() const { return doc_; }
    // Counts the builds, so that a view can tell when to dress the island again.
    int builds() const { return builds_; }

    // The ground under a point, and where a ray from the camera meets it.
    eng::vec3 Ground(eng::vec2 at) const;
    bool Pick(const eng::Ray& ray, eng::vec3& hit) const;

    // Runs one of the brush's commands (GenerateFlowers, ClearAll, DestroyAllFlower,
    // UpdateAllFlower) as one step; the brush stands where its object is.
    void Brush(void (FlowersGenerator::*command)());
    // Puts a place at `at` (a new place is added), or takes one away. A change the checks refuse
    // (a place in the sea, a station every island needs) is not made and *error says why.
    bool SetPlace(const std::string& name, eng::vec2 at, std::string* error);
    bool RemovePlace(const std::string& name, std::string* error);
    // Puts down one flower by hand (the brush will never touch it), or takes away the placed
    // flower nearest `at` within `within` metres, hand-placed or planted.
    bool PlaceFlower(const IslandFlowerData& flower, std::string* error);
    bool RemoveFlowerNear(eng::vec2 at, float within, std::string* error);

    bool CanUndo() const { return !undo_.empty(); }
    bool Undo();

    // Brings the document up to date with the live island.
    void Sync();
    // Sync, then the file's text.
    std::string Text();
    // Sync, check, then write the file.
    bool Save(std::string* error);

  private:
    bool Build(std::string* error);
    bool ChangeDocument(const IslandDocument::Json& changed, std::string* error);
    IslandDocument::Json FlowerEntries() const;

    const CatalogueTables& catalogue_;
    const ContentNames* names_;
    IslandDocument doc_;
    IslandData data_;
    eng::Ref<eng::Object> island_;
    std::vector<IslandDocument::Json> undo_;
    int builds_ = 0;
};
