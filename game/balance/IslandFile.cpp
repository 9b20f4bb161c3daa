// One island file of content/islands (the keys and ranges are in content/islands/README.md).
// Besides its types and ranges, an island is checked for what would make it unplayable without an
// error anywhere: the base, its points, the places and the flower patches lie on the island, the
// stations the game places have their places, and a pinned flower model exists in the catalogue.
#include <cmath>
#include <cstdio>
#include <set>

#include "balance/ContentReader.h"

namespace content_reader {
namespace {

// Limits of what a designer means; content/islands/README.md lists the same.
constexpr double kCoordinateLimit = 500;  // metres from the world origin, any point
constexpr size_t kMostLobes = 8, kMostPatches = 64, kMostFlowers = 2000;
// ShoreDistance scales the radius by 1 plus the lobe terms, so this cap keeps that factor between
// about 0.4 and 1.6 and the shoreline never reaches the centre.
constexpr double kMostLobeAmplitude = 0.6;  // summed over the lobes: the outline stays round enough

// The places the game reads (content/islands/README.md). WildHive and Chest places are numbered
// from 1; the wild hives are placed up to the first missing number.
const std::vector<std::string_view> kPlaces = {"BeeHive",      "HoneyBagMarket", "SellMarket",      "BoatsDock",
                                               "LevelChanger", "BoosterSpeed",   "BoosterPower",    "TeleportArtifact"};
// The stations placed on every island; without one of them the island cannot be played through.
const std::vector<std::string_view> kRequiredPlaces = {"BeeHive", "HoneyBagMarket", "SellMarket", "LevelChanger"};

// The number after `prefix` in name ("WildHive12" -> 12), or 0 when name is not prefix + 1, 2, ...
int Numbered(const std::string& name, std::string_view prefix) {
    // At least one character must follow the prefix, so digits[0] below exists; a bare "WildHive"
    // ends here with 0.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    std::string digits = name.substr(prefix.size());
    // Four digits at most keep std::stoi in range (up to 9999). Refusing a leading zero gives each
    // number one spelling, so "WildHive01" cannot stand beside "WildHive1" as the same hive.
    if (digits.size() > 4 || digits[0] == '0') return 0;
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return std::stoi(digits);
}

std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", double(m));
    return text;
}

// A point of the island must be on land (inland of the shoreline).
bool OnIsland(Reader& r, const Node& n, const IslandShape& shape, eng::vec2 p, const char* what) {
    // The shape must already hold its radius, centre, stretch and lobes, or the point is measured
    // against the wrong shore. A point exactly on the shoreline (0) fails too; -2.5 is reported as
    // 2.5 m beyond the shore.
    float inland = shape.ShoreDistance(p.x, p.y);
    if (inland > 0) return true;
    return r.Fail(n, std::string(what) + " lies " + Metres(-inland) + " beyond the island's shore");
}

bool Stretch(Reader& r, const Node& n, eng::vec2& out) {
    // ShoreDistance divides by the stretch, so the lower bound of 0.5 also keeps a zero out of
    // that division.
    return r.Array(n, 2, 2) && r.Float(n.At(0), out.x, 0.5, 2) && r.Float(n.At(1), out.y, 0.5, 2);
}

bool ReadLobes(Reader& r, const Node& n, std::vector<IslandShape::Lobe>& out) {
    if (!r.Array(n, 0, kMostLobes)) return false;
    // Adds up amplitudes without their sign, the worst case where the cosine terms all pull the
    // same way at one angle. Amplitudes 0.3, -0.2 and 0.2 run up to 0.3, 0.5 and 0.7, so the third
    // lobe is refused although each is within its own range.
    double sum = 0;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node l = n.At(i);
        IslandShape::Lobe lobe{};
        if (!r.Array(l, 3, 3) || !r.Float(l.At(0), lobe.k, 1, 12) || !r.Float(l.At(1), lobe.amplitude, -0.5, 0.5) ||
            !r.Float(l.At(2), lobe.phase, -10, 10))
            return false;
        sum += std::fabs(lobe.amplitude);
        // Checked inside the loop so that the error points at the amplitude that crosses the
        // limit, not at the whole list.
        if (sum > kMostLobeAmplitude)
            return r.Fail(l.At(1), "the lobes' amplitudes add up to more than 0.6 (the outline would pinch)");
        out.push_back(lobe);
    }
    return true;
}

bool ReadColors(Reader& r, const Node& n, IslandData& d) {
    // The same keys are allowed and required: an island states its four colours itself and never
    // falls back on the white defaults of IslandData.
    if (!r.Object(n, {"meadow", "sand", "trees", "rock"}, {"meadow", "sand", "trees", "rock"})) return false;
    return r.Color(n.At("meadow"), d.meadow) && r.Color(n.At("sand"), d.sand) && r.Color(n.At("trees"), d.trees) &&
           r.Color(n.At("rock"), d.rock);
}

bool ReadWaterColors(Reader& r, const Node& n, std::vector<eng::vec4>& out) {
    if (!r.Array(n, false)) return false;
    // A colour's role comes from its position alone, so a list of one or two could not say which
    // it leaves out. An empty list leaves `out` empty, the same as having no waterColors key.
    if (n.value.size() != 0 && n.value.size() != 3)
        return r.Fail(n, "holds " + std::to_string(n.value.size()) +
                             " colours; the sea takes shallow, deep and foam, or none for the default sea");
    for (size_t i = 0; i < n.value.size(); ++i) {
        eng::vec4 c;
        if (!r.Color(n.At(i), c)) return false;
        out.push_back(c);
    }
    return true;
}

// Reads the numbers first and tests them against the shore afterwards, because the deck's corners
// need both the centre and the size. d.shape must be complete before the call.
bool ReadBase(Reader& r, const Node& n, IslandData& d) {
    static const std::vector<std::string_view> kKeys = {"center", "size", "start", "teleport", "view"};
    if (!r.Object(n, kKeys, kKeys)) return false;
    Node size = n.At("size");
    if (!r.Point(n.At("center"), d.baseCenter, kCoordinateLimit) || !r.Array(size, 2, 2) ||
        !r.Float(size.At(0), d.baseSize.x, 4, 40) || !r.Float(size.At(1), d.baseSize.y, 4, 40) ||
        !r.Point(n.At("start"), d.start, kCoordinateLimit) || !r.Point(n.At("teleport"), d.teleport, kCoordinateLimit) ||
        !r.Point(n.At("view"), d.view, kCoordinateLimit))
        return false;
    // The corners lie half the size from the centre: centre (0, 0) with size (12, 10) gives (-6,
    // -5), (-6, 5), (6, -5) and (6, 5). A corner has no key of its own, so the error names the
    // base as a whole.
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            if (!OnIsland(r, n, d.shape, d.baseCenter + eng::vec2(x, z) * d.baseSize, "a corner of the deck"))
                return false;
    return OnIsland(r, n.At("start"), d.shape, d.start, "the start point") &&
           OnIsland(r, n.At("teleport"), d.shape, d.teleport, "the teleport point") &&
           OnIsland(r, n.At("view"), d.shape, d.view, "the view point");
}

bool ReadPlaces(Reader& r, const Node& n, IslandData& d) {
    // The numbered places make the set of keys open-ended, so Reader::Object with its fixed key
    // list does not fit; the type and the names are checked by hand here.
    if (!n.value.is_object()) return r.Fail(n, "expected an object, found " + std::string(n.value.type_name()));
    int wildHives = 0;
    std::set<int> hives;
    for (auto it = n.value.begin(); it != n.value.end(); ++it) {
        const std::string& name = it.key();
        Node place = n.At(name);
        bool known = false;
        for (std::string_view k : kPlaces) known = known || k == name;
        // Numbered gives 0 for a name that is not a wild hive, so the number serves both as the
        // test for a known name and as the entry for the gap check below.
        int hive = Numbered(name, "WildHive");
        known = known || hive > 0 || Numbered(name, "Chest") > 0;
        if (!known)
            return r.Fail(place, "unknown place " + Quoted(name) +
                                     " (BeeHive, HoneyBagMarket, SellMarket, BoatsDock, LevelChanger, BoosterSpeed, "
                                     "BoosterPower, TeleportArtifact, WildHive1..., Chest1...)");
        eng::vec2 p;
        if (!r.Point(place, p, kCoordinateLimit) || !OnIsland(r, place, d.shape, p, "the place")) return false;
        // Keys need not come in numeric order, so the loop only collects the numbers and the
        // highest one; a gap can be told only once it has ended. Chest numbers are not collected
        // and may have gaps.
        if (hive > 0) hives.insert(hive), wildHives = std::max(wildHives, hive);
        d.places[name] = p;
    }
    // Runs after the loop, when d.places holds what the file gives; BoatsDock, the boosters and
    // TeleportArtifact may be left out.
    for (std::string_view required : kRequiredPlaces)
        if (!d.places.count(std::string(required)))
            return r.Fail(n, "missing place \"" + std::string(required) + "\" (every island needs its station)");
    // With WildHive1 and WildHive3 the highest is 3 and i = 2 is not found. The error is put on
    // WildHive3, which is in the file, since the missing one has no node to point at. Without wild
    // hives the highest is 0 and the loop does not run.
    for (int i = 1; i <= wildHives; ++i)
        if (!hives.count(i))
            return r.Fail(n.At("WildHive" + std::to_string(wildHives)),
                          "WildHive" + std::to_string(i) + " is missing, and wild hives are placed up to the first gap");
    return true;
}

// A flower model pinned for the first four islands; flowers show a pinned model only from row 1 on
// (row 0 is what they show unpinned).
bool ReadPinned(Reader& r, const Node& n, const CatalogueTables& catalogue, int& out) {
    // Kept as a signed int for the comparison below: against the unsigned size, -1 would turn into
    // a huge number and "none" would be refused.
    const int models = int(catalogue.flowerModelsData.size());
    if (!r.Int(n, out, -1)) return false;
    // The lower bound of -1 is already checked, so what is left to refuse is row 0 and rows past
    // the end. With 6 models, -1 and 1 to 5 pass, while 0 and 6 fail.
    if (out == 0 || out >= models)
        return r.Fail(n, "flower model " + std::to_string(out) +
                             " cannot be pinned: the catalogue's flower models from 1 to " +
                             std::to_string(models - 1) + " can, or -1 for none");
    return true;
}

bool ReadPatches(Reader& r, const Node& n, const CatalogueTables& catalogue, IslandData& d) {
    // An island needs at least one patch, unlike the hand-placed flowers, whose list may be empty.
    if (!r.Array(n, 1, kMostPatches)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node pj = n.At(i);
        IslandPatchData p;
        // The shore test comes after the centre is read and looks at the centre alone, so a patch
        // near the shore may reach over the water with part of its radius.
        if (!r.Object(pj, {"center", "radius", "count", "tier", "pinned"}, {"center", "radius", "count", "tier"}) ||
            !r.Point(pj.At("center"), p.center, kCoordinateLimit) || !r.Float(pj.At("radius"), p.radius, 1, 40) ||
            !r.Int(pj.At("count"), p.count, 1, 400) || !r.Int(pj.At("tier"), p.tier, 0, 9) ||
            !OnIsland(r, pj.At("center"), d.shape, p.center, "the patch's centre"))
            return false;
        // Without the key p.pinned keeps its -1, which means no pinned model.
        if (pj.Has("pinned") && !ReadPinned(r, pj.At("pinned"), catalogue, p.pinned)) return false;
        d.patches.push_back(p);
    }
    return true;
}

bool ReadFlowers(Reader& r, const Node& n, const CatalogueTables& catalogue, IslandData& d) {
    if (!r.Array(n, 0, kMostFlowers)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node fj = n.At(i);
        IslandFlowerData f;
        // The chain stops at the first failure, so each step may rely on the ones before it:
        // OnIsland needs f.at filled in, and the optional keys are read only when present, keeping
        // the defaults of IslandFlowerData otherwise.
        if (!r.Object(fj, {"at", "template", "tier", "pinned", "brush"}, {"at", "tier"}) ||
            !r.Point(fj.At("at"), f.at, kCoordinateLimit) || !r.Int(fj.At("tier"), f.tier, 0, 9) ||
            !OnIsland(r, fj.At("at"), d.shape, f.at, "the flower") ||
            (fj.Has("pinned") && !ReadPinned(r, fj.At("pinned"), catalogue, f.pinned)) ||
            (fj.Has("brush") && !r.Bool(fj.At("brush"), f.brush)))
            return false;
        // Without the key the flower stays an ordinary one. A name that reads well as a template
        // must still be one of the three flower templates, as other templates do not belong in
        // this list.
        if (fj.Has("template")) {
            Node t = fj.At("template");
            if (!r.Template(t, f.flowerTemplate)) return false;
            if (f.flowerTemplate != kOrdinaryFlowerTemplate && f.flowerTemplate != kBonusFlowerTemplate &&
                f.flowerTemplate != kSubstituteFlowerTemplate)
                return r.Fail(t, Quoted(f.flowerTemplate) + " is not a flower an island places (" +
                                     kOrdinaryFlowerTemplate + ", " + kBonusFlowerTemplate + ", " +
                                     kSubstituteFlowerTemplate + ")");
        }
        d.flowers.push_back(f);
    }
    return true;
}

}  // namespace

// Fills d as it goes, so after a false return d may be half filled and the caller must drop it.
// Optional keys that are absent leave the defaults of IslandData in place, so d should come in
// fresh: the list readers append to what is there.
bool ReadIsland(Reader& r, const json& doc, const CatalogueTables& catalogue, IslandData& d) {
    Node root{doc, ""};
    static const std::vector<std::string_view> kKeys = {
        "name",   "bonus", "difficult",   "seed", "radius", "center", "stretch", "lobes", "colors",
        "waterColors", "base", "places", "patches", "flowers", "grass", "trees", "rocks"};
    // Reads the outline (radius, centre, stretch, lobes) ahead of anything that has to lie on the
    // island. A key added to the outline belongs in this condition, not in the return below, or
    // the points would be tested against an unfinished shore.
    if (!r.Object(root, kKeys, {"name", "difficult", "seed", "radius", "colors", "base", "places", "patches"}) ||
        !r.Name(root.At("name"), d.name) || (root.Has("bonus") && !r.Bool(root.At("bonus"), d.bonus)) ||
        !r.Int(root.At("difficult"), d.difficult, 0, 10) || !r.Int(root.At("seed"), d.seed, 0, 1 << 30) ||
        !r.Float(root.At("radius"), d.shape.radius, 10, 100) ||
        (root.Has("center") && !r.Point(root.At("center"), d.shape.center, kCoordinateLimit)) ||
        (root.Has("stretch") && !Stretch(r, root.At("stretch"), d.shape.stretch)) ||
        (root.Has("lobes") && !ReadLobes(r, root.At("lobes"), d.shape.lobes)))
        return false;
    // The outline is complete: everything below is checked against it.
    return ReadColors(r, root.At("colors"), d) &&
           (!root.Has("waterColors") || ReadWaterColors(r, root.At("waterColors"), d.waterColors)) &&
           ReadBase(r, root.At("base"), d) && ReadPlaces(r, root.At("places"), d) &&
           ReadPatches(r, root.At("patches"), catalogue, d) &&
           (!root.Has("flowers") || ReadFlowers(r, root.At("flowers"), catalogue, d)) &&
           (!root.Has("grass") || r.Int(root.At("grass"), d.grass, 0, 2000)) &&
           (!root.Has("trees") || r.Int(root.At("trees"), d.treeCount, 0, 400)) &&
           (!root.Has("rocks") || r.Int(root.At("rocks"), d.rockCount, 0, 400));
}

}  // namespace content_reader
