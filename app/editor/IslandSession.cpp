/*
 * Keeps three views of one island in agreement: its JSON document, the data read from it and the
 * live objects built from that data. Brush commands change the live flowers, and Sync writes them
 * back into the JSON. Places and single flowers are changed in a copy of the JSON, which is
 * checked and then built into a fresh island. Both routes put the earlier JSON on the undo list,
 * and Undo builds from it again. Sync has to run before the JSON is copied or kept, or flowers
 * changed in the live island would be lost.
 */
#include "app/editor/IslandSession.h"

#include <algorithm>
#include <cmath>

#include "content/GameContent.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "island/Level.h"
#include "island/LevelManager.h"
#include "world/Flower.h"
#include "world/FlowersGenerator.h"

namespace {
// The editor takes back this many steps; older ones are forgotten.
constexpr size_t kUndoSteps = 64;

// The document's list of flowers placed one by one; a new list goes right after the patches,
// where the shipped files keep it.
IslandDocument::Json& FlowersList(IslandDocument::Json& doc) {
    using Json = IslandDocument::Json;
    if (!doc.contains("flowers")) {
        Json ordered = Json::object();
        for (auto& [key, value] : doc.items()) {
            ordered[key] = value;
            if (key == "patches") ordered["flowers"] = Json::array();
        }
        // A document without patches still gets its list, so the return below finds an array.
        if (!ordered.contains("flowers")) ordered["flowers"] = Json::array();
        doc = std::move(ordered);
    }
    return doc["flowers"];
}
}  // namespace

IslandSession::IslandSession(const CatalogueTables& catalogue, const ContentNames* names)
    : catalogue_(catalogue), names_(names) {}

bool IslandSession::Open(const std::string& path, std::string* error) {
    IslandDocument doc;
    IslandData data;
    // Loading and checking fill locals first, so a refused file leaves the open island, its
    // document and its undo steps as they were.
    if (!doc.Load(path, error) || !doc.Check(catalogue_, names_, data, error)) return false;
    doc_ = std::move(doc);
    data_ = std::move(data);
    // The kept steps hold the previous file's JSON and must not be applied to this one.
    undo_.clear();
    return Build(error);
}

bool IslandSession::Build(std::string* error) {
    // The old island goes at once, so that it and its replacement never stand in the world
    // together.
    if (eng::Object* old = island_.get()) eng::DestroyImmediate(*old);
    // Instantiate is given only the name, so the current data must be registered under it first.
    content::RegisterIslands({data_});
    eng::Object* root = eng::Instantiate(data_.name);
    if (!root) {
        if (error) *error = doc_.path() + ": the island could not be built";
        return false;
    }
    island_ = root;
    // Flowers take their leaves from the island's last material, as in the game.
    if (Level* level = root->GetComponent<Level>()) {
        level->InitUsedMaterials();
        LevelManager::Instance().currentLevel = level;
    }
    // Only a finished build counts; a failed one returns before this.
    ++builds_;
    return true;
}

// Looked up afresh on each call, because every build replaces the objects. Null when there is no
// island, no brush node or no generator on it.
FlowersGenerator* IslandSession::brush() const {
    eng::Object* root = island_.get();
    eng::Transform* node = root ? root->transform.Find(content::kFlowerBrushNode) : nullptr;
    return node ? node->object().GetComponent<FlowersGenerator>() : nullptr;
}

// The map point's second number is the world's z; y is the height found there.
eng::vec3 IslandSession::Ground(eng::vec2 at) const {
    return {at.x, content::GroundShape(data_).Height(at.x, at.y), at.y};
}

bool IslandSession::Pick(const eng::Ray& ray, eng::vec3& hit) const {
    // March along the ray until it passes below the ground, then halve the last step a few times.
    IslandShape shape = content::GroundShape(data_);
    auto below = [&](eng::vec3 p) { return p.y <= shape.Height(p.x, p.z); };
    const float step = 0.5f, most = 600;
    eng::vec3 prev = ray.origin;
    // A ray that starts at or under the ground gives no hit.
    if (below(prev)) return false;
    for (float t = step; t <= most; t += step) {
        eng::vec3 p = ray.origin + ray.direction * t;
        if (!below(p)) {
            prev = p;
            continue;
        }
        // prev stays above the ground and p at or below it. Twelve halvings shrink the step from
        // 0.5 to about 0.0001, so p ends on the ground or a hair under it.
        for (int i = 0; i < 12; ++i) {
            eng::vec3 mid = (prev + p) * 0.5f;
            (below(mid) ? p : prev) = mid;
        }
        hit = p;
        return true;
    }
    return false;
}

void IslandSession::Brush(void (FlowersGenerator::*command)()) {
    FlowersGenerator* g = brush();
    if (!g) return;
    // The undo step must hold the flowers as they stand now, not as they were at the last build.
    Sync();
    undo_.push_back(doc_.json);
    if (undo_.size() > kUndoSteps) undo_.erase(undo_.begin());
    std::vector<eng::Ref<Flower>> before = g->generatedFlowers;
    (g->*command)();
    // New flowers stand at the brush's height: put them on the ground under them, as a build
    // does, and take back those the disc put in the sea (the island file refuses them).
    for (auto& ref : std::vector<eng::Ref<Flower>>(g->generatedFlowers)) {
        // Looping over a copy keeps the iteration valid should DestroyFlower change the
        // generator's list.
        Flower* f = ref.get();
        if (!f || std::find(before.begin(), before.end(), ref) != before.end()) continue;
        eng::vec3 p = f->transform().position();
        if (data_.shape.ShoreDistance(p.x, p.z) <= 0)
            g->DestroyFlower(*f);
        else
            f->transform().SetPosition(Ground({p.x, p.z}));
    }
    Sync();
}

// Callers Sync first, so the JSON kept for undo includes the live flowers. A refused change
// returns before the document, the undo list or the island is touched.
bool IslandSession::ChangeDocument(const IslandDocument::Json& changed, std::string* error) {
    IslandDocument trial = doc_;
    trial.json = changed;
    IslandData data;
    if (!trial.Check(catalogue_, names_, data, error)) return false;
    undo_.push_back(doc_.json);
    if (undo_.size() > kUndoSteps) undo_.erase(undo_.begin());
    doc_ = std::move(trial);
    data_ = std::move(data);
    return Build(error);
}

bool IslandSession::SetPlace(const std::string& name, eng::vec2 at, std::string* error) {
    Sync();
    IslandDocument::Json changed = doc_.json;
    IslandDocument::SetPoint(changed["places"][name], at);
    return ChangeDocument(changed, error);
}

bool IslandSession::RemovePlace(const std::string& name, std::string* error) {
    Sync();
    IslandDocument::Json changed = doc_.json;
    // Taking away a place that is not there succeeds without a rebuild or an undo step.
    if (!changed["places"].contains(name)) return true;
    changed["places"].erase(name);
    return ChangeDocument(changed, error);
}

bool IslandSession::PlaceFlower(const IslandFlowerData& flower, std::string* error) {
    Sync();
    IslandDocument::Json changed = doc_.json;
    IslandDocument::Json entry = IslandDocument::Json::object();
    IslandDocument::SetPoint(entry["at"], flower.at);
    // Keys follow the same order and are left out for the same defaults as in FlowerEntries, so a
    // later Sync writes this entry back in the same form.
    if (flower.flowerTemplate != kOrdinaryFlowerTemplate) entry["template"] = flower.flowerTemplate;
    entry["tier"] = flower.tier;
    if (flower.pinned != -1) entry["pinned"] = flower.pinned;
    if (flower.brush) entry["brush"] = true;
    FlowersList(changed).push_back(entry);
    return ChangeDocument(changed, error);
}

bool IslandSession::RemoveFlowerNear(eng::vec2 at, float within, std::string* error) {
    Sync();
    IslandDocument::Json changed = doc_.json;
    if (!changed.contains("flowers")) return true;
    IslandDocument::Json& list = changed["flowers"];
    // An index equal to the list's size means no flower is near enough.
    size_t best = list.size();
    float bestDistance = within;
    for (size_t i = 0; i < list.size(); ++i) {
        eng::vec2 p{list[i]["at"][0].get<float>(), list[i]["at"][1].get<float>()};
        // The limit itself counts, and a tie goes to the later entry: within 1, distances 0.8, 0.5
        // and 0.5 choose index 2.
        if (float d = glm::distance(p, at); d <= bestDistance) bestDistance = d, best = i;
    }
    if (best == list.size()) return true;
    list.erase(best);
    return ChangeDocument(changed, error);
}

// The current document is not kept, so an undone step cannot be brought back.
bool IslandSession::Undo() {
    if (undo_.empty()) return false;
    IslandDocument earlier = doc_;
    earlier.json = undo_.back();
    IslandData data;
    std::string ignored;
    // Every kept document passed the checks, or came from an island that did; should one not,
    // nothing changes.
    if (!earlier.Check(catalogue_, names_, data, &ignored)) return false;
    undo_.pop_back();
    doc_ = std::move(earlier);
    data_ = std::move(data);
    return Build(&ignored);
}

IslandDocument::Json IslandSession::FlowerEntries() const {
    using Json = IslandDocument::Json;
    Json list = Json::array();
    eng::Object* root = island_.get();
    eng::Transform* node = root ? root->transform.Find(content::kPlacedFlowersNode) : nullptr;
    FlowersGenerator* g = brush();
    const Json* old = doc_.json.contains("flowers") ? &doc_.json["flowers"] : nullptr;
    if (!node) return list;
    for (eng::Transform* child : node->children()) {
        Flower* f = child->object().GetComponent<Flower>();
        // Skipped children take no index, so the entries stay packed.
        if (!f || child->object().IsDestroyed()) continue;
        bool planted =
            g && std::find(g->generatedFlowers.begin(), g->generatedFlowers.end(), eng::Ref<Flower>(f)) !=
                     g->generatedFlowers.end();
        eng::vec3 p = f->transform().position();
        // The entry this flower was built from (the same place in the list) keeps its numbers
        // when they still hold.
        size_t i = list.size();
        Json entry = Json::object();
        // With the first flower destroyed, the second gets index 0 and starts from the first one's
        // old numbers; SetPoint then gives it its own position.
        entry["at"] = (old && i < old->size() && (*old)[i].contains("at")) ? (*old)[i]["at"] : Json::array();
        IslandDocument::SetPoint(entry["at"], {p.x, p.z});
        // The object's name is saved as the template, so renaming a live flower changes its entry.
        const std::string& kind = child->object().name;
        if (kind != kOrdinaryFlowerTemplate) entry["template"] = kind;
        entry["tier"] = f->tier;
        if (f->customIndexForModel != -1) entry["pinned"] = f->customIndexForModel;
        if (planted) entry["brush"] = true;
        list.push_back(std::move(entry));
    }
    return list;
}

void IslandSession::Sync() {
    using Json = IslandDocument::Json;
    eng::Object* root = island_.get();
    // Without a live island the document keeps its flowers instead of having them emptied.
    if (!root) return;
    Json flowers = FlowerEntries();
    // An empty list is written only over an existing one, so clearing all flowers is recorded, yet
    // a file that never had the key does not gain it.
    if (!flowers.empty() || doc_.json.contains("flowers")) FlowersList(doc_.json) = std::move(flowers);
}

std::string IslandSession::Text() {
    Sync();
    return doc_.Text();
}

bool IslandSession::Save(std::string* error) {
    Sync();
    IslandData checked;
    // A failed check returns before the write, leaving the file on disk as it was.
    if (!doc_.Check(catalogue_, names_, checked, error)) return false;
    return doc_.Write(error);
}
