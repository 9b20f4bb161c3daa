/*
 * Turns the JSON files of a content folder into one checked BalanceContent and later copies its
 * rules into the settings and data singletons. LoadContent fills a fresh object through small
 * readers, which stop at the first fault, leave its message in the Reader and pass false up the
 * chain. Later readers check names against what earlier ones stored, so the file order matters:
 * tuning and catalogue come before islands, and islands before variants. Only a fully accepted
 * object moves into the static slot behind Loaded(), which LoadedContent, UnloadContent and
 * ApplyRules share. ApplyRules loads on demand when that slot is empty, then builds the formula
 * objects and hands them to the settings' roles.
 */
#include "balance/Content.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "balance/ContentReader.h"
#include "balance/Strings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace content_reader {
namespace {

// ---- tuning.json ---------------------------------------------------------------------------

// The ranges are those of content/README.md: wide enough for any tuning a designer means, and
// narrow enough that a slip of the keyboard (1e30 m/s, a zero bag) stops the start.
struct FloatField {
    std::string_view key;
    // A pointer to member, so one loop in ReadSettings can range-check and fill float settings
    // that have nothing else in common.
    float SettingsValues::*field;
    // Both ends are accepted values. They are doubles so that limits such as kPositive can be
    // compared before the value is narrowed to float.
    double min, max;
};
// The smallest float above zero, used as the lower limit where zero is not allowed. A plain
// "greater than 0" test on the double would let 1e-50 through, which becomes 0 once stored in a
// float; this limit refuses it.
constexpr double kPositive = std::numeric_limits<float>::denorm_min();
constexpr double kHuge = 1e300;  // "any size" for prices and honey, which grow without end
// A new float setting needs a row here and its key in the list inside ReadSettings. With the row
// alone, a file that uses the key is refused as having an unknown key; with the key alone, the
// value is accepted and then ignored.
const FloatField kFloatFields[] = {
    {"playerBaseDamage", &SettingsValues::playerBaseDamage, kPositive, 1e6},
    {"playerDamageUpgrade", &SettingsValues::playerDamageUpgrade, 0, 1e6},
    {"beesDamageMultiplier", &SettingsValues::beesDamageMultiplier, 0, 1000},
    {"bagCapacityMultiplier", &SettingsValues::bagCapacityMultiplier, kPositive, 1000},
    {"bagScaleMultiplier", &SettingsValues::bagScaleMultiplier, kPositive, 10},
    {"basePlayerSpeed", &SettingsValues::basePlayerSpeed, kPositive, 50},
    {"baseBeeSpeed", &SettingsValues::baseBeeSpeed, kPositive, 100},
    {"boostersTime", &SettingsValues::boostersTime, kPositive, 3600},
    {"beeScaleAdditive", &SettingsValues::beeScaleAdditive, 0, 10},
    {"flowerCollidersToggleRadius", &SettingsValues::flowerCollidersToggleRadius, 0, 1000},
    {"sellCooldown", &SettingsValues::sellCooldown, 0, 10},
    {"portionPerPiece", &SettingsValues::portionPerPiece, 1, 10000},
};

// Overwrites just the settings whose keys are present, so `out` must arrive holding its defaults.
// An empty object is valid and changes nothing. On a fault, the fields read before it keep their
// new values, which does no harm because LoadContent then drops the whole object.
bool ReadSettings(Reader& r, const Node& n, SettingsValues& out) {
    if (!r.Object(n,
                  {"playerBaseDamage", "playerDamageUpgrade", "beesDamageMultiplier", "bagCapacityMultiplier",
                   "bagScaleMultiplier", "basePlayerSpeed", "baseBeeSpeed", "noWorldSpaceUIs", "boostersTime",
                   "beeScaleAdditive", "flowerCollidersToggleRadius", "sellCooldown", "portionPerPiece",
                   "sellEveryHoney", "alwaysInteger"},
                  {}))
        return false;
    // A key left out keeps the tuning manager's initial value.
    for (const FloatField& f : kFloatFields)
        if (n.Has(f.key) && !r.Float(n.At(f.key), out.*f.field, f.min, f.max)) return false;
    // The int and bool settings are read one by one because kFloatFields can only point at float
    // members. The lower limit of 1 keeps sellEveryHoney from being zero or negative.
    if (n.Has("sellEveryHoney") && !r.Int(n.At("sellEveryHoney"), out.sellEveryHoney, 1, 1000)) return false;
    if (n.Has("noWorldSpaceUIs") && !r.Bool(n.At("noWorldSpaceUIs"), out.noWorldSpaceUIs)) return false;
    if (n.Has("alwaysInteger") && !r.Bool(n.At("alwaysInteger"), out.alwaysInteger)) return false;
    return true;
}

// The classes each role accepts: a role's curve must come from its own family.
bool RoleAccepts(size_t role, std::string_view cls) {
    // A prefix test, so numbered classes of a family pass: UpgradeDamageCost2 starts with
    // UpgradeDamageCost and may fill role 3. A new class is accepted for a role simply by carrying
    // the family's prefix.
    auto starts = [&](std::string_view p) { return cls.substr(0, p.size()) == p; };
    // The case numbers are indexes into kFormulaRoleNames. Reordering that array means changing
    // these cases and kSettingsRoles with it, or a role would be checked against another role's
    // family.
    switch (role) {
        case 0:
            return starts("HireBeeCost");
        case 1:
            return starts("UpgradeBeeCost");
        case 2:
            return starts("UpgradeBagCost");
        case 3:
            return starts("UpgradeDamageCost");
        case 4:
            return starts("BeeDamage");
        case 5:
            return starts("PlayerBagCapacity");
        case 6:
            return starts("PlayerDamage");
    }
    // Reached for an index past the seven roles, which no class can fill.
    return false;
}

// Appends one definition per key of the object, the key being the asset's name. At least one asset
// is required, since the roles read afterwards have to name one.
bool ReadFormulas(Reader& r, const Node& n, std::vector<FormulaAssetDef>& out) {
    if (!n.value.is_object() || n.value.empty()) return r.Fail(n, "expected an object of formula assets");
    for (auto it = n.value.begin(); it != n.value.end(); ++it) {
        Node f = n.At(it.key());
        FormulaAssetDef def;
        def.name = it.key();
        if (!r.Object(f, {"class", "customValues"}, {"class"}) || !r.Name(f.At("class"), def.className))
            return false;
        // The object made here is only a probe and is dropped at once. Because unknown classes are
        // refused at this point, ApplyRules can use the result of the same call without a null
        // check.
        if (!MakeBalanceFormulae(def.className)) {
            std::string known;
            for (std::string_view c : BalanceFormulaeClassNames())
                known += (known.empty() ? "" : ", ") + std::string(c);
            return r.Fail(f.At("class"),
                          "unknown formula class " + Quoted(def.className) + " (one of " + known + ")");
        }
        if (f.Has("customValues")) {
            Node cv = f.At("customValues");
            if (!r.Array(cv, false)) return false;
            // An empty customValues array is still accepted for this class; a single number in it
            // is enough for a refusal.
            if (def.className == "UpgradeDamageCost2" && !cv.value.empty())
                return r.Fail(cv, "UpgradeDamageCost2 has no curve and does not use custom values");
            // Values keep their order in the file. Zero is allowed here, unlike prices elsewhere,
            // and negative numbers are refused.
            for (size_t i = 0; i < cv.value.size(); ++i) {
                double v = 0;
                if (!r.Number(cv.At(i), v, 0, kHuge)) return false;
                def.customValues.push_back(v);
            }
        }
        out.push_back(std::move(def));
    }
    return true;
}

// A role object names one defined asset of the role's family for each of the seven roles.
bool ReadRoles(Reader& r, const Node& n, const std::vector<FormulaAssetDef>& formulas, FormulaRoles& out) {
    // The same list serves as the allowed and the required keys, so a role object is complete or
    // refused. A variant therefore restates all seven roles, even those it leaves as they were.
    if (!r.Object(n, {kFormulaRoleNames.begin(), kFormulaRoleNames.end()},
                  {kFormulaRoleNames.begin(), kFormulaRoleNames.end()}))
        return false;
    // Two checks per role: the asset must exist, and its class must fit. For example, hireBeeCost
    // naming an asset of a class that starts with UpgradeBeeCost passes the first and fails the
    // second. Two roles may name the same asset if its class fits both. The formulas have to be
    // read before this runs.
    for (size_t i = 0; i < kFormulaRoleNames.size(); ++i) {
        Node role = n.At(kFormulaRoleNames[i]);
        if (!r.Name(role, out[i])) return false;
        const FormulaAssetDef* asset = nullptr;
        for (const FormulaAssetDef& f : formulas)
            if (f.name == out[i]) asset = &f;
        if (!asset)
            return r.Fail(role, "no formula asset named " + Quoted(out[i]) + " in tuning.json /formulas");
        if (!RoleAccepts(i, asset->className))
            return r.Fail(role, "asset " + Quoted(out[i]) + " is a " + asset->className +
                                    ", which cannot fill " + std::string(kFormulaRoleNames[i]));
    }
    return true;
}

// ---- catalogue.json ------------------------------------------------------------------------

// One row per rarity, all three present.
bool ReadBeeTypes(Reader& r, const Node& n, std::vector<BeeTypeData>& out) {
    if (!r.Array(n, true)) return false;
    // Starts from an empty table, so the rows read here replace anything `out` held, where the
    // other table readers append.
    out.clear();
    bool seen[3] = {};
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        BeeTypeData b;
        if (!r.Object(row, {"beeType", "beeTemplate", "baseGatherPower"},
                      {"beeType", "beeTemplate", "baseGatherPower"}) ||
            !r.Rarity(row.At("beeType"), b.beeType) || !r.Template(row.At("beeTemplate"), b.beeTemplate) ||
            !r.Number(row.At("baseGatherPower"), b.baseGatherPower, kPositive, kHuge))
            return false;
        // The rarity's enum value is used as an index, so this relies on the rarities being
        // numbered 0 to 2, in the order of kNames below. A fourth rarity would need a larger
        // array, another name and a longer final loop.
        bool& s = seen[static_cast<int>(b.beeType)];
        if (s) return r.Fail(row.At("beeType"), "a second row for the same rarity");
        s = true;
        out.push_back(std::move(b));
    }
    static constexpr const char* kNames[] = {"Common", "Rare", "Epic"};
    // Runs after the rows, because a missing rarity has no row to point at; the message names the
    // table itself. With duplicates already refused, passing this loop means exactly three rows,
    // in whatever order the file lists them.
    for (int i = 0; i < 3; ++i)
        if (!seen[i]) return r.Fail(n, std::string("no row for rarity ") + kNames[i]);
    return true;
}

// The catalogue makes its petal and bee body materials itself, each from its row's colour (the
// first row that names a material makes it). So a name stands for one colour, and it must not be
// a material the game's code or an island makes, which the catalogue would take over instead.
class CatalogueMaterials {
  public:
    // Records the name with its colour, or checks it against the earlier record. Without name
    // tables the test against the game's own materials is skipped, while the meadow_ and colour
    // tests still run.
    bool Declare(Reader& r, const Node& n, const std::string& name, eng::vec4 color) {
        const ContentNames* names = r.names();
        if (names && names->isGameMaterial && names->isGameMaterial(name))
            return r.Fail(n, "material " + Quoted(name) +
                                 " is one of the game's own; name a material of the catalogue's own");
        if (name.rfind("meadow_", 0) == 0)
            return r.Fail(n,
                          "material " + Quoted(name) + ": names starting meadow_ are the islands' meadows");
        // emplace leaves an existing entry alone, so the first colour and its place stay on
        // record. If a material is red at its first mention and blue at a later one, the later row
        // is refused and the message points back to the first. Colours are compared exactly, so
        // 0.5 and 0.501 count as different.
        auto [it, first] = declared_.emplace(name, std::make_pair(color, n.pointer));
        if (!first && it->second.first != color)
            return r.Fail(n, "material " + Quoted(name) + " has another colour at " + it->second.second +
                                 " (one material, one colour)");
        return true;
    }

  private:
    std::map<std::string, std::pair<eng::vec4, std::string>> declared_;  // colour, where first named
};

// Serves both the regular and the bonus flower tables. Both calls receive the same
// CatalogueMaterials, so a petal material shared between the tables must have one colour across
// them.
bool ReadFlowerModels(Reader& r, const Node& n, CatalogueMaterials& materials,
                      std::vector<FlowerModelData>& out) {
    if (!r.Array(n, true)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        FlowerModelData m;
        if (!r.Object(row, {"model", "color", "petalMaterial"}, {"model", "color", "petalMaterial"}) ||
            !r.Template(row.At("model"), m.model) || !r.Color(row.At("color"), m.color) ||
            !r.Name(row.At("petalMaterial"), m.petalMaterial) ||
            !materials.Declare(r, row.At("petalMaterial"), m.petalMaterial, m.color))
            return false;
        out.push_back(std::move(m));
    }
    return true;
}

bool ReadCurrencies(Reader& r, const Node& n, std::vector<CurrencyData>& out) {
    if (!r.Array(n, true)) return false;
    // Grades must be unique but need not be consecutive or sorted: 0, 5, 2 is accepted, and the
    // rows are kept in file order.
    std::set<int32_t> levels;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        CurrencyData c;
        // The terms run left to right and stop at the first failure, so the key check comes before
        // any At call on a required key. The optional `extra` is looked up only when present, and
        // its limits merely keep it within what a float can hold.
        if (!r.Object(row, {"currencyLevel", "price", "color", "extra"},
                      {"currencyLevel", "price", "color"}) ||
            !r.Int(row.At("currencyLevel"), c.currencyLevel, 0, 100000) ||
            !r.Number(row.At("price"), c.price, kPositive, kHuge) || !r.Color(row.At("color"), c.color) ||
            (row.Has("extra") && !r.Float(row.At("extra"), c.extra, -std::numeric_limits<float>::max(),
                                          std::numeric_limits<float>::max())))
            return false;
        if (!levels.insert(c.currencyLevel).second)
            return r.Fail(row.At("currencyLevel"),
                          "a second row for grade " + std::to_string(c.currencyLevel));
        out.push_back(c);
    }
    return true;
}

// Every rarity of the bee type table needs at least one level look; a (rarity, level) pair once.
bool ReadBeeLevels(Reader& r, const Node& n, const std::vector<BeeTypeData>& types,
                   CatalogueMaterials& materials, std::vector<BeeLevelData>& out) {
    if (!r.Array(n, true)) return false;
    std::set<std::pair<int, int32_t>> seen;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        BeeLevelData b;
        if (!r.Object(row, {"beeType", "level", "color", "material"},
                      {"beeType", "level", "color", "material"}) ||
            !r.Rarity(row.At("beeType"), b.beeType) || !r.Int(row.At("level"), b.level, 0, 100000) ||
            !r.Color(row.At("color"), b.color) || !r.Name(row.At("material"), b.material) ||
            !materials.Declare(r, row.At("material"), b.material, b.color))
            return false;
        // The pair is what must be unique: level 2 may appear once for Rare and once for Epic, but
        // not twice for Rare.
        if (!seen.insert({static_cast<int>(b.beeType), b.level}).second)
            return r.Fail(row.At("level"), "a second row for this rarity and level");
        out.push_back(std::move(b));
    }
    // Needs the bee type table to be read already. ReadBeeTypes guarantees a row per rarity, so in
    // effect all three rarities need a level row here. The levels may have gaps, as only the
    // presence of some row is checked.
    for (const BeeTypeData& t : types) {
        bool any = false;
        for (const BeeLevelData& b : out) any = any || b.beeType == t.beeType;
        if (!any) return r.Fail(n, "no level rows for the rarity of bee template " + Quoted(t.beeTemplate));
    }
    return true;
}

bool ReadFlowers(Reader& r, const Node& n, std::vector<FlowerData>& out) {
    // An empty flower table is accepted, whereas the flower model tables must have at least one
    // row.
    if (!r.Array(n, false)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        FlowerData f;
        if (!r.Object(row, {"hp", "rewardValue"}, {"hp", "rewardValue"}) ||
            !r.Number(row.At("hp"), f.hp, kPositive, kHuge) ||
            !r.Number(row.At("rewardValue"), f.rewardValue, kPositive, kHuge))
            return false;
        out.push_back(f);
    }
    return true;
}

// Shared by the catalogue's table, which may be empty, and a variant's replacement prices, which
// may not. Zero costs are refused, as are numbers too large for a float.
bool ReadChangeLevelCosts(Reader& r, const Node& n, std::vector<float>& out, bool nonEmpty = false) {
    if (!r.Array(n, nonEmpty)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        float v = 0;
        if (!r.Float(n.At(i), v, kPositive, std::numeric_limits<float>::max())) return false;
        out.push_back(v);
    }
    return true;
}

// The four icons by meaning, stored in the catalogue's order (0 gold, 1 bee, 2 Power, 3 Speed).
bool ReadRewardSprites(Reader& r, const Node& n, std::vector<std::string>& out) {
    static constexpr std::string_view kSlots[] = {"gold", "bee", "power", "speed"};
    if (!r.Object(n, {kSlots[0], kSlots[1], kSlots[2], kSlots[3]},
                  {kSlots[0], kSlots[1], kSlots[2], kSlots[3]}))
        return false;
    // Makes the four slots first, so that each icon is written at its fixed index whatever order
    // the file's keys come in.
    out.assign(4, {});
    for (size_t i = 0; i < 4; ++i)
        if (!r.Sprite(n.At(kSlots[i]), out[i])) return false;
    return true;
}

// ---- variants.json -------------------------------------------------------------------------

bool ReadSubstitution(Reader& r, const Node& n, const BalanceContent& c, SubstitutionDef& out) {
    // A first, loose check that allows the keys of every substitution type, so that `type` can be
    // read. The branch for the type then checks again with its own keys: a "levels" entry that
    // also has "prices" passes here and is refused there.
    if (!r.Object(n, {"type", "roles", "beeTypes", "levels", "prices"}, {"type"})) return false;
    std::string type;
    if (!r.Name(n.At("type"), type)) return false;
    if (type == "balance") {
        out.kind = SubstitutionDef::Kind::Balance;
        if (!r.Object(n, {"type", "roles", "beeTypes"}, {"roles", "beeTypes"})) return false;
        // Roles are looked up among the tuning's formula assets, so a variant can choose between
        // assets but not define one.
        return ReadRoles(r, n.At("roles"), c.formulas, out.roles) &&
               ReadBeeTypes(r, n.At("beeTypes"), out.beeTypes);
    }
    if (type == "levels") {
        out.kind = SubstitutionDef::Kind::Levels;
        if (!r.Object(n, {"type", "levels"}, {"levels"})) return false;
        Node levels = n.At("levels");
        if (!r.Names(levels, out.levels, true)) return false;
        // Island names are matched against the islands loaded before the variants, and a fault
        // points at the entry in the list rather than at the list.
        for (size_t i = 0; i < out.levels.size(); ++i) {
            bool found = false;
            for (const IslandData& island : c.islands) found = found || island.name == out.levels[i];
            if (!found)
                return r.Fail(levels.At(i), "no island named " + Quoted(out.levels[i]) + " in islands/");
        }
        // Islands past the list repeat its entries from the third on.
        if (out.levels.size() < 3) return r.Fail(levels, "needs at least 3 islands");
        return true;
    }
    if (type == "islandPrices") {
        // A variant that plays its islands in another order, or on other curves, keeps the pace
        // with its own prices: the same table as the catalogue's, in the same ranges.
        out.kind = SubstitutionDef::Kind::IslandPrices;
        if (!r.Object(n, {"type", "prices"}, {"prices"})) return false;
        return ReadChangeLevelCosts(r, n.At("prices"), out.islandPrices, true);
    }
    return r.Fail(n.At("type"),
                  "unknown substitution type " + Quoted(type) + " (balance, levels or islandPrices)");
}

}  // namespace

bool ReadTuning(Reader& r, const json& doc, BalanceContent& c) {
    Node root{doc, ""};
    // The && chain fixes the order: ReadRoles searches c.formulas, which ReadFormulas fills just
    // before it. Leaving out `settings` is allowed and keeps the defaults already in c.settings.
    return r.Object(root, {"settings", "formulas", "roles"}, {"formulas", "roles"}) &&
           (!root.Has("settings") || ReadSettings(r, root.At("settings"), c.settings)) &&
           ReadFormulas(r, root.At("formulas"), c.formulas) &&
           ReadRoles(r, root.At("roles"), c.formulas, c.roles);
}

bool ReadCatalogue(Reader& r, const json& doc, CatalogueTables& t) {
    Node root{doc, ""};
    static const std::vector<std::string_view> kKeys = {
        "currencies", "beeTypes",          "beeLevels",        "flowerModels", "bonusFlowerModels",
        "flowers",    "wildBeeHiveModels", "changeLevelCosts", "rewardSprites"};
    // One instance for the whole file, so a bee body material and a petal material with the same
    // name are held to the same colour. A separate instance per table would miss such a clash.
    CatalogueMaterials materials;
    // beeTypes is read before beeLevels because the level check walks the finished type table. The
    // chain stops at the first fault and may leave `t` partly filled.
    return r.Object(root, kKeys, kKeys) && ReadCurrencies(r, root.At("currencies"), t.currenciesData) &&
           ReadBeeTypes(r, root.At("beeTypes"), t.beeTypesData) &&
           ReadBeeLevels(r, root.At("beeLevels"), t.beeTypesData, materials, t.beeLevelsData) &&
           ReadFlowerModels(r, root.At("flowerModels"), materials, t.flowerModelsData) &&
           ReadFlowerModels(r, root.At("bonusFlowerModels"), materials, t.bonusFlowerModelsData) &&
           ReadFlowers(r, root.At("flowers"), t.flowersData) &&
           r.Names(root.At("wildBeeHiveModels"), t.wildBeeHiveModels, true, &Reader::Template) &&
           ReadChangeLevelCosts(r, root.At("changeLevelCosts"), t.changeLevelCosts) &&
           ReadRewardSprites(r, root.At("rewardSprites"), t.rewardSprites);
}

bool ReadVariants(Reader& r, const json& doc, BalanceContent& c) {
    Node root{doc, ""};
    if (!r.Object(root, {"variants"}, {"variants"})) return false;
    Node list = root.At("variants");
    if (!r.Array(list, false)) return false;
    // Version names are unique within the file. Both the variant list and a variant's substitution
    // list may be empty.
    std::set<std::string> names;
    for (size_t i = 0; i < list.value.size(); ++i) {
        Node v = list.At(i);
        VariantDef def;
        if (!r.Object(v, {"version", "substitutions"}, {"version", "substitutions"}) ||
            !r.Name(v.At("version"), def.version))
            return false;
        if (!names.insert(def.version).second)
            return r.Fail(v.At("version"), "a second variant named " + Quoted(def.version));
        Node subs = v.At("substitutions");
        if (!r.Array(subs, false)) return false;
        for (size_t s = 0; s < subs.value.size(); ++s) {
            SubstitutionDef sub;
            if (!ReadSubstitution(r, subs.At(s), c, sub)) return false;
            // Substitutions keep their order in the file, and nothing here stops a variant from
            // having two of the same kind.
            def.substitutions.push_back(std::move(sub));
        }
        c.variants.push_back(std::move(def));
    }
    return true;
}

}  // namespace content_reader

namespace {

using namespace content_reader;

// A static inside a function is built on first use, so code that runs during start-up can call
// this safely before other globals exist. An empty string means no override is set.
std::string& DirOverride() {
    static std::string dir;
    return dir;
}

// The single owner of the loaded content; null means nothing is loaded. The slot is returned by
// reference so that callers can replace or reset it.
std::unique_ptr<BalanceContent>& Loaded() {
    static std::unique_ptr<BalanceContent> content;
    return content;
}

// ---- applying ------------------------------------------------------------------------------

using RoleSlot = std::shared_ptr<BalanceFormulae>;
// The settings member for each role, by the same index as kFormulaRoleNames and RoleAccepts.
// Swapping two entries would still compile, since the members share one type, but would give each
// role the other's curve.
constexpr RoleSlot SettingsManager::*kSettingsRoles[] = {
    &SettingsManager::hireBeeCost,    &SettingsManager::upgradeBeeCost,
    &SettingsManager::upgradeBagCost, &SettingsManager::upgradePlayerDamageCost,
    &SettingsManager::beeDamage,      &SettingsManager::playerBagCapacity,
    &SettingsManager::playerDamage};

}  // namespace

std::string ContentDir() {
    return DirOverride().empty() ? std::string(MEADOWHIVE_CONTENT_DIR) : DirOverride();
}
void SetContentDirOverride(const std::string& dir) {
    DirOverride() = dir;
}

bool LoadContent(const std::string& contentDir, std::string* error, const ContentNames* names) {
    namespace fs = std::filesystem;
    // Everything is read into this separate object, so a failure halfway leaves the content loaded
    // earlier in place.
    auto content = std::make_unique<BalanceContent>();
    const fs::path dir(contentDir);
    std::string failure;
    // Reports faults that belong to a folder rather than to a JSON file. It borrows a Reader just
    // to give the message the same form as the others, and returns false so that callers can
    // return its result directly.
    auto refuse = [&](const std::string& where, const std::string& what) {
        Reader r(where);
        r.FailAt("", what);
        failure = r.error();
        return false;
    };
    // One file through its reader; false, with the message kept, at the first problem.
    auto readFile = [&](const fs::path& path, auto&& read) {
        // A new Reader per file, so the message carries that file's path. The name tables go with
        // it, which lets template and icon names be looked up during reading.
        Reader r(path.string(), names);
        try {
            json doc;
            if (ParseFile(r, doc) && read(r, doc)) return true;
        } catch (const std::exception& e) {
            // The readers look before they take, so nothing should throw; should something (an
            // oversight, memory running out), start-up still ends with the file's name.
            r.FailAt("", std::string("cannot be read: ") + e.what());
        }
        failure = r.error();
        return false;
    };
    // Every island file of the folder, in the order of the file names (the regular islands' order).
    auto readIslands = [&]() {
        const fs::path folder = dir / "islands";
        std::vector<fs::path> files;
        std::error_code ec;
        // Looks only at the folder itself, not at subfolders, and takes only names ending in
        // exactly .json. An error when opening or stepping ends the loop and is turned into a
        // refusal below, so a half-read folder is never taken for a complete one.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".json") files.push_back(it->path());
        if (ec) return refuse(folder.string(), "cannot read the folder (" + ec.message() + ")");
        // Directory iteration has no defined order, so sorting makes the island order the same on
        // every machine. Names compare as text: 10.json comes before 2.json, while 02.json comes
        // before 10.json.
        std::sort(files.begin(), files.end());
        std::map<std::string, std::string> fileOf;  // island name -> its file
        for (const fs::path& f : files) {
            IslandData island;
            bool ok = readFile(f, [&](Reader& r, const json& doc) {
                if (!ReadIsland(r, doc, content->catalogue, island)) return false;
                // Names must be unique across files because variants refer to islands by name. On
                // a clash, emplace keeps the first entry, so it->second is the file that used the
                // name first.
                auto [it, fresh] = fileOf.emplace(island.name, f.filename().string());
                return fresh ||
                       r.Fail(Node{doc, ""}.At("name"), "a second island named " + Quoted(island.name) +
                                                            " (the first is in " + it->second + ")");
            });
            if (!ok) return false;
            content->islands.push_back(std::move(island));
        }
        // Bonus islands do not count towards the minimum: four files of which two are bonus leave
        // two regular islands, and the folder is refused.
        size_t bonus = std::count_if(content->islands.begin(), content->islands.end(),
                                     [](const IslandData& i) { return i.bonus; });
        // Past its list the game repeats the regular islands from the third on, and from the fifth
        // island on a bonus island follows every completed one.
        if (content->islands.size() - bonus < 3)
            return refuse(folder.string(), std::to_string(content->islands.size() - bonus) +
                                               " regular islands; the game needs at least 3");
        if (bonus == 0)
            return refuse(folder.string(), "no bonus island (\"bonus\": true); the game needs one");
        return true;
    };

    std::error_code ec;
    // The error_code form reports a missing or unreadable path as false instead of throwing. If
    // this fails, the chain below is skipped and this message is the one returned.
    bool ok = fs::is_directory(dir, ec) ? true : refuse(contentDir, "not a content folder");
    // Islands pin the catalogue's flower models; variants name tuning's formula assets and the
    // islands. So this order.
    ok =
        ok &&
        readFile(dir / "materials.json",
                 [&](Reader& r, const json& d) { return ReadMaterials(r, d, contentDir, content->materials); }) &&
        readFile(dir / "tuning.json", [&](Reader& r, const json& d) { return ReadTuning(r, d, *content); }) &&
        readFile(dir / "catalogue.json",
                 [&](Reader& r, const json& d) { return ReadCatalogue(r, d, content->catalogue); }) &&
        readIslands() && readFile(dir / "variants.json", [&](Reader& r, const json& d) {
            return ReadVariants(r, d, *content);
        });
    // Last, since the tables take effect as soon as both are sound.
    ok = ok && Strings::Load(contentDir, &failure);
    if (!ok) {
        if (error) *error = failure;
        return false;
    }
    // Frees the content loaded before, so pointers obtained earlier from LoadedContent or
    // ApplyRules are no longer valid after a successful load.
    Loaded() = std::move(content);
    return true;
}

const BalanceContent* LoadedContent() {
    return Loaded().get();
}

// Destroys the content, which ends the life of pointers handed out by LoadedContent and
// ApplyRules. Settings and catalogue tables already filled by ApplyRules are copies and stay as
// they are.
void UnloadContent() {
    Loaded().reset();
}

// The result points into the loaded content and lasts until the next successful load or
// UnloadContent. Variants are not applied here; the caller finds them in the result, along with
// the assets they refer to.
const BalanceContent* ApplyRules(FormulaAssets& assets) {
    if (!Loaded()) {
        std::string error;
        // Loading on demand passes no name tables, so template names are then checked only as
        // texts.
        if (!LoadContent(ContentDir(), &error)) {
            eng::Log::Error("content not applied: " + error);
            return nullptr;
        }
    }
    const BalanceContent& c = *Loaded();
    // Comes after the load, so a failed load leaves the caller's map as it was. Formula objects
    // still held elsewhere, such as by the settings, live on until those pointers are replaced.
    assets.clear();
    for (const FormulaAssetDef& f : c.formulas) {
        // One object per asset. Roles naming the same asset therefore get the same object, and a
        // change made to it through one role shows in the others.
        auto asset = MakeBalanceFormulae(f.className);
        asset->customValues = f.customValues;
        assets[f.name] = std::move(asset);
    }

    SettingsManager& settings = SettingsManager::Instance();
    // Assigns only the SettingsValues part of the manager. Its role pointers lie outside that part
    // and are set by the loop below.
    static_cast<SettingsValues&>(settings) = c.settings;
    // at() finds each name, since ReadRoles accepted only names of defined assets and the loop
    // above made an object for each of those.
    for (size_t i = 0; i < kFormulaRoleNames.size(); ++i) settings.*kSettingsRoles[i] = assets.at(c.roles[i]);

    // Copies the tables as a whole, so changes made to the manager's tables since the last call,
    // such as prices replaced by a variant, are reset to the catalogue's.
    static_cast<CatalogueTables&>(DataManager::Instance()) = c.catalogue;

    return &c;
}
