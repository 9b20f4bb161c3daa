#include "balance/Content.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/ABVersion.h"
#include "frame/ToolBox.h"

using json = nlohmann::json;

namespace {

std::string& DirOverride() {
    static std::string dir;
    return dir;
}

std::unique_ptr<BalanceContent>& Loaded() {
    static std::unique_ptr<BalanceContent> content;
    return content;
}

// ---- Reading with a place: every check names the JSON pointer of what it looks at. ----------

std::string Escape(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

struct Node {
    const json& value;
    std::string pointer;  // "" is the document itself
    Node At(std::string_view key) const { return {value.at(std::string(key)), pointer + "/" + Escape(key)}; }
    Node At(size_t i) const { return {value.at(i), pointer + "/" + std::to_string(i)}; }
    bool Has(std::string_view key) const { return value.contains(std::string(key)); }
};

// Collects the first problem; every reader returns false once there is one.
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

    bool Fail(const Node& n, const std::string& what) { return FailAt(n.pointer, what); }
    bool FailAt(const std::string& pointer, const std::string& what) {
        if (error_.empty()) error_ = file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
        return false;
    }

    // An object whose keys are all among `allowed` and that holds every key of `required`.
    bool Object(const Node& n, const std::vector<std::string_view>& allowed,
                const std::vector<std::string_view>& required) {
        if (!n.value.is_object()) return Fail(n, "expected an object, found " + TypeOf(n.value));
        for (auto it = n.value.begin(); it != n.value.end(); ++it) {
            bool known = false;
            for (std::string_view a : allowed) known = known || a == it.key();
            if (!known) return FailAt(n.pointer + "/" + Escape(it.key()), "unknown key \"" + it.key() + "\"");
        }
        for (std::string_view r : required)
            if (!n.Has(r)) return Fail(n, "missing key \"" + std::string(r) + "\"");
        return true;
    }
    bool Array(const Node& n, bool nonEmpty) {
        if (!n.value.is_array()) return Fail(n, "expected an array, found " + TypeOf(n.value));
        if (nonEmpty && n.value.empty()) return Fail(n, "needs at least one entry");
        return true;
    }
    bool Number(const Node& n, double& out, double min, double max) {
        if (!n.value.is_number()) return Fail(n, "expected a number, found " + TypeOf(n.value));
        double v = n.value.get<double>();
        if (!std::isfinite(v) || v < min || v > max)
            return Fail(n, "number " + n.value.dump() + " is outside " + Range(min, max));
        out = v;
        return true;
    }
    bool Float(const Node& n, float& out, double min) {
        double v = 0;
        if (!Number(n, v, min, std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(v);
        return true;
    }
    bool Int(const Node& n, int32_t& out, int64_t min) {
        if (!n.value.is_number_integer()) return Fail(n, "expected a whole number, found " + TypeOf(n.value));
        int64_t v = n.value.get<int64_t>();
        if (n.value.is_number_unsigned() && n.value.get<uint64_t>() > uint64_t(INT32_MAX)) v = INT64_MAX;
        if (v < min || v > INT32_MAX)
            return Fail(n, "number " + n.value.dump() + " is outside " + Range(double(min), INT32_MAX));
        out = static_cast<int32_t>(v);
        return true;
    }
    bool Bool(const Node& n, bool& out) {
        if (!n.value.is_boolean()) return Fail(n, "expected true or false, found " + TypeOf(n.value));
        out = n.value.get<bool>();
        return true;
    }
    bool Name(const Node& n, std::string& out) {
        if (!n.value.is_string()) return Fail(n, "expected a text, found " + TypeOf(n.value));
        out = n.value.get<std::string>();
        if (out.empty()) return Fail(n, "must not be empty");
        return true;
    }
    // "#RRGGBB" or "#RRGGBBAA".
    bool Color(const Node& n, eng::vec4& out) {
        std::string s;
        if (!Name(n, s)) return false;
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        float ch[4] = {0, 0, 0, 1};
        for (size_t i = 1; ok && i < s.size(); i += 2) {
            int hi = hex(s[i]), lo = hex(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            if (ok) ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) return Fail(n, "colour \"" + s + "\" is not #RRGGBB or #RRGGBBAA");
        out = eng::vec4(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    bool Rarity(const Node& n, BeeRarity& out) {
        std::string s;
        if (!Name(n, s)) return false;
        if (s == "Common")
            out = BeeRarity::Common;
        else if (s == "Rare")
            out = BeeRarity::Rare;
        else if (s == "Epic")
            out = BeeRarity::Epic;
        else
            return Fail(n, "unknown bee rarity \"" + s + "\" (Common, Rare or Epic)");
        return true;
    }
    bool Names(const Node& n, std::vector<std::string>& out, bool nonEmpty) {
        if (!Array(n, nonEmpty)) return false;
        out.clear();
        for (size_t i = 0; i < n.value.size(); ++i) {
            std::string s;
            if (!Name(n.At(i), s)) return false;
            out.push_back(std::move(s));
        }
        return true;
    }

  private:
    static std::string TypeOf(const json& v) { return v.type_name(); }
    static std::string Range(double min, double max) {
        auto text = [](double x) {
            if (x >= std::numeric_limits<float>::max()) return std::string("inf");
            json j = x;
            if (x == std::floor(x) && std::fabs(x) < 1e15) j = static_cast<int64_t>(x);
            return j.dump();
        };
        // The smallest positive float stands for "above zero".
        if (min > 0 && min < 1e-30) return "(0, " + text(max) + "]";
        return "[" + text(min) + ", " + text(max) + "]";
    }
    std::string file_;
    std::string error_;
};

// Parses one file; a syntax error is reported with its line and column.
bool ParseFile(Reader& r, json& out) {
    std::string bytes;
    if (!std::filesystem::is_regular_file(r.file()) || !eng::DataFolder::ReadFile(r.file(), bytes))
        return r.FailAt("", "cannot read the file");
    struct Dom : nlohmann::detail::json_sax_dom_parser<json> {
        using nlohmann::detail::json_sax_dom_parser<json>::json_sax_dom_parser;
        std::string message;
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
            message = ex.what();
            // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
            size_t tag = message.find("] ");
            if (tag != std::string::npos) message = message.substr(tag + 2);
            return false;
        }
    } dom(out, false);
    if (!json::sax_parse(bytes, &dom) || !dom.message.empty())
        return r.FailAt("", dom.message.empty() ? "not valid JSON" : dom.message);
    return true;
}

// ---- tuning.json ---------------------------------------------------------------------------

struct FloatField {
    std::string_view key;
    float SettingsValues::*field;
    double min;  // smallest accepted value
};
constexpr double kPositive = std::numeric_limits<float>::denorm_min();
const FloatField kFloatFields[] = {
    {"playerBaseDamage", &SettingsValues::playerBaseDamage, kPositive},
    {"playerDamageUpgrade", &SettingsValues::playerDamageUpgrade, 0},
    {"beesDamageMultiplier", &SettingsValues::beesDamageMultiplier, 0},
    {"bagCapacityMultiplier", &SettingsValues::bagCapacityMultiplier, kPositive},
    {"bagScaleMultiplier", &SettingsValues::bagScaleMultiplier, kPositive},
    {"basePlayerSpeed", &SettingsValues::basePlayerSpeed, kPositive},
    {"baseBeeSpeed", &SettingsValues::baseBeeSpeed, kPositive},
    {"boostersTime", &SettingsValues::boostersTime, kPositive},
    {"beeScaleAdditive", &SettingsValues::beeScaleAdditive, 0},
    {"flowerCollidersToggleRadius", &SettingsValues::flowerCollidersToggleRadius, 0},
    {"sellCooldown", &SettingsValues::sellCooldown, 0},
    {"portionPerPiece", &SettingsValues::portionPerPiece, kPositive},
};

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
        if (n.Has(f.key) && !r.Float(n.At(f.key), out.*f.field, f.min)) return false;
    if (n.Has("sellEveryHoney") && !r.Int(n.At("sellEveryHoney"), out.sellEveryHoney, 1)) return false;
    if (n.Has("noWorldSpaceUIs") && !r.Bool(n.At("noWorldSpaceUIs"), out.noWorldSpaceUIs)) return false;
    if (n.Has("alwaysInteger") && !r.Bool(n.At("alwaysInteger"), out.alwaysInteger)) return false;
    return true;
}

// The classes each role accepts: a role's curve must come from its own family.
bool RoleAccepts(size_t role, std::string_view cls) {
    auto starts = [&](std::string_view p) { return cls.substr(0, p.size()) == p; };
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
    return false;
}

bool ReadFormulas(Reader& r, const Node& n, std::vector<FormulaAssetDef>& out) {
    if (!n.value.is_object() || n.value.empty()) return r.Fail(n, "expected an object of formula assets");
    for (auto it = n.value.begin(); it != n.value.end(); ++it) {
        Node f = n.At(it.key());
        FormulaAssetDef def;
        def.name = it.key();
        if (!r.Object(f, {"class", "customValues"}, {"class"}) || !r.Name(f.At("class"), def.className))
            return false;
        if (!MakeBalanceFormulae(def.className)) {
            std::string known;
            for (std::string_view c : BalanceFormulaeClassNames())
                known += (known.empty() ? "" : ", ") + std::string(c);
            return r.Fail(f.At("class"),
                          "unknown formula class \"" + def.className + "\" (one of " + known + ")");
        }
        if (f.Has("customValues")) {
            Node cv = f.At("customValues");
            if (!r.Array(cv, false)) return false;
            if (def.className == "UpgradeDamageCost2" && !cv.value.empty())
                return r.Fail(cv, "UpgradeDamageCost2 has no curve and does not use custom values");
            for (size_t i = 0; i < cv.value.size(); ++i) {
                double v = 0;
                if (!r.Number(cv.At(i), v, 0, std::numeric_limits<double>::max())) return false;
                def.customValues.push_back(v);
            }
        }
        out.push_back(std::move(def));
    }
    return true;
}

// A role object names one defined asset of the role's family for each of the seven roles.
bool ReadRoles(Reader& r, const Node& n, const std::vector<FormulaAssetDef>& formulas, FormulaRoles& out) {
    if (!r.Object(n, {kFormulaRoleNames.begin(), kFormulaRoleNames.end()},
                  {kFormulaRoleNames.begin(), kFormulaRoleNames.end()}))
        return false;
    for (size_t i = 0; i < kFormulaRoleNames.size(); ++i) {
        Node role = n.At(kFormulaRoleNames[i]);
        if (!r.Name(role, out[i])) return false;
        const FormulaAssetDef* asset = nullptr;
        for (const FormulaAssetDef& f : formulas)
            if (f.name == out[i]) asset = &f;
        if (!asset) return r.Fail(role, "no formula asset named \"" + out[i] + "\" in tuning.json /formulas");
        if (!RoleAccepts(i, asset->className))
            return r.Fail(role, "asset \"" + out[i] + "\" is a " + asset->className + ", which cannot fill " +
                                    std::string(kFormulaRoleNames[i]));
    }
    return true;
}

bool ReadTuning(Reader& r, const json& doc, BalanceContent& c) {
    Node root{doc, ""};
    return r.Object(root, {"settings", "formulas", "roles"}, {"formulas", "roles"}) &&
           (!root.Has("settings") || ReadSettings(r, root.At("settings"), c.settings)) &&
           ReadFormulas(r, root.At("formulas"), c.formulas) &&
           ReadRoles(r, root.At("roles"), c.formulas, c.roles);
}

// ---- catalogue.json ------------------------------------------------------------------------

// One row per rarity, all three present.
bool ReadBeeTypes(Reader& r, const Node& n, std::vector<BeeTypeData>& out) {
    if (!r.Array(n, true)) return false;
    out.clear();
    bool seen[3] = {};
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        BeeTypeData b;
        if (!r.Object(row, {"beeType", "beeTemplate", "baseGatherPower"},
                      {"beeType", "beeTemplate", "baseGatherPower"}) ||
            !r.Rarity(row.At("beeType"), b.beeType) || !r.Name(row.At("beeTemplate"), b.beeTemplate) ||
            !r.Number(row.At("baseGatherPower"), b.baseGatherPower, 0, 1e300))
            return false;
        bool& s = seen[static_cast<int>(b.beeType)];
        if (s) return r.Fail(row.At("beeType"), "a second row for the same rarity");
        s = true;
        out.push_back(std::move(b));
    }
    static constexpr const char* kNames[] = {"Common", "Rare", "Epic"};
    for (int i = 0; i < 3; ++i)
        if (!seen[i]) return r.Fail(n, std::string("no row for rarity ") + kNames[i]);
    return true;
}

bool ReadFlowerModels(Reader& r, const Node& n, std::vector<FlowerModelData>& out) {
    if (!r.Array(n, true)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        FlowerModelData m;
        if (!r.Object(row, {"model", "color", "petalMaterial"}, {"model", "color", "petalMaterial"}) ||
            !r.Name(row.At("model"), m.model) || !r.Color(row.At("color"), m.color) ||
            !r.Name(row.At("petalMaterial"), m.petalMaterial))
            return false;
        out.push_back(std::move(m));
    }
    return true;
}

bool ReadCurrencies(Reader& r, const Node& n, std::vector<CurrencyData>& out) {
    if (!r.Array(n, true)) return false;
    std::set<int32_t> levels;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        CurrencyData c;
        if (!r.Object(row, {"currencyLevel", "price", "color", "extra"},
                      {"currencyLevel", "price", "color"}) ||
            !r.Int(row.At("currencyLevel"), c.currencyLevel, 0) ||
            !r.Number(row.At("price"), c.price, 0, 1e300) || !r.Color(row.At("color"), c.color) ||
            (row.Has("extra") && !r.Float(row.At("extra"), c.extra, -std::numeric_limits<float>::max())))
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
                   std::vector<BeeLevelData>& out) {
    if (!r.Array(n, true)) return false;
    std::set<std::pair<int, int32_t>> seen;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        BeeLevelData b;
        if (!r.Object(row, {"beeType", "level", "color", "material"},
                      {"beeType", "level", "color", "material"}) ||
            !r.Rarity(row.At("beeType"), b.beeType) || !r.Int(row.At("level"), b.level, 0) ||
            !r.Color(row.At("color"), b.color) || !r.Name(row.At("material"), b.material))
            return false;
        if (!seen.insert({static_cast<int>(b.beeType), b.level}).second)
            return r.Fail(row.At("level"), "a second row for this rarity and level");
        out.push_back(std::move(b));
    }
    for (const BeeTypeData& t : types) {
        bool any = false;
        for (const BeeLevelData& b : out) any = any || b.beeType == t.beeType;
        if (!any) return r.Fail(n, "no level rows for the rarity of bee template \"" + t.beeTemplate + "\"");
    }
    return true;
}

bool ReadFlowers(Reader& r, const Node& n, std::vector<FlowerData>& out) {
    if (!r.Array(n, false)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        Node row = n.At(i);
        FlowerData f;
        if (!r.Object(row, {"hp", "rewardValue"}, {"hp", "rewardValue"}) ||
            !r.Number(row.At("hp"), f.hp, 1e-9, 1e300) ||
            !r.Number(row.At("rewardValue"), f.rewardValue, 0, 1e300))
            return false;
        out.push_back(f);
    }
    return true;
}

bool ReadChangeLevelCosts(Reader& r, const Node& n, std::vector<float>& out) {
    if (!r.Array(n, false)) return false;
    for (size_t i = 0; i < n.value.size(); ++i) {
        float v = 0;
        if (!r.Float(n.At(i), v, kPositive)) return false;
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
    out.assign(4, {});
    for (size_t i = 0; i < 4; ++i)
        if (!r.Name(n.At(kSlots[i]), out[i])) return false;
    return true;
}

bool ReadCatalogue(Reader& r, const json& doc, CatalogueTables& t) {
    Node root{doc, ""};
    static const std::vector<std::string_view> kKeys = {
        "currencies", "beeTypes",          "beeLevels",        "flowerModels", "bonusFlowerModels",
        "flowers",    "wildBeeHiveModels", "changeLevelCosts", "rewardSprites"};
    return r.Object(root, kKeys, kKeys) && ReadCurrencies(r, root.At("currencies"), t.currenciesData) &&
           ReadBeeTypes(r, root.At("beeTypes"), t.beeTypesData) &&
           ReadBeeLevels(r, root.At("beeLevels"), t.beeTypesData, t.beeLevelsData) &&
           ReadFlowerModels(r, root.At("flowerModels"), t.flowerModelsData) &&
           ReadFlowerModels(r, root.At("bonusFlowerModels"), t.bonusFlowerModelsData) &&
           ReadFlowers(r, root.At("flowers"), t.flowersData) &&
           r.Names(root.At("wildBeeHiveModels"), t.wildBeeHiveModels, true) &&
           ReadChangeLevelCosts(r, root.At("changeLevelCosts"), t.changeLevelCosts) &&
           ReadRewardSprites(r, root.At("rewardSprites"), t.rewardSprites);
}

// ---- variants.json -------------------------------------------------------------------------

bool ReadSubstitution(Reader& r, const Node& n, const BalanceContent& c, SubstitutionDef& out) {
    if (!r.Object(n, {"type", "roles", "beeTypes", "levels"}, {"type"})) return false;
    std::string type;
    if (!r.Name(n.At("type"), type)) return false;
    if (type == "balance") {
        out.kind = SubstitutionDef::Kind::Balance;
        if (!r.Object(n, {"type", "roles", "beeTypes"}, {"roles", "beeTypes"})) return false;
        return ReadRoles(r, n.At("roles"), c.formulas, out.roles) &&
               ReadBeeTypes(r, n.At("beeTypes"), out.beeTypes);
    }
    if (type == "levels") {
        out.kind = SubstitutionDef::Kind::Levels;
        return r.Object(n, {"type", "levels"}, {"levels"}) && r.Names(n.At("levels"), out.levels, true);
    }
    return r.Fail(n.At("type"), "unknown substitution type \"" + type + "\" (balance or levels)");
}

bool ReadVariants(Reader& r, const json& doc, BalanceContent& c) {
    Node root{doc, ""};
    if (!r.Object(root, {"variants"}, {"variants"})) return false;
    Node list = root.At("variants");
    if (!r.Array(list, false)) return false;
    std::set<std::string> names;
    for (size_t i = 0; i < list.value.size(); ++i) {
        Node v = list.At(i);
        VariantDef def;
        if (!r.Object(v, {"version", "substitutions"}, {"version", "substitutions"}) ||
            !r.Name(v.At("version"), def.version))
            return false;
        if (!names.insert(def.version).second)
            return r.Fail(v.At("version"), "a second variant named \"" + def.version + "\"");
        Node subs = v.At("substitutions");
        if (!r.Array(subs, false)) return false;
        for (size_t s = 0; s < subs.value.size(); ++s) {
            SubstitutionDef sub;
            if (!ReadSubstitution(r, subs.At(s), c, sub)) return false;
            def.substitutions.push_back(std::move(sub));
        }
        c.variants.push_back(std::move(def));
    }
    return true;
}

// ---- applying ------------------------------------------------------------------------------

using RoleSlot = std::shared_ptr<BalanceFormulae>;
constexpr RoleSlot SettingsManager::*kSettingsRoles[] = {
    &SettingsManager::hireBeeCost,    &SettingsManager::upgradeBeeCost,
    &SettingsManager::upgradeBagCost, &SettingsManager::upgradePlayerDamageCost,
    &SettingsManager::beeDamage,      &SettingsManager::playerBagCapacity,
    &SettingsManager::playerDamage};
constexpr RoleSlot SubstitutionBalance::*kSubstitutionRoles[] = {
    &SubstitutionBalance::hireBeeCost,    &SubstitutionBalance::upgradeBeeCost,
    &SubstitutionBalance::upgradeBagCost, &SubstitutionBalance::upgradePlayerDamageCost,
    &SubstitutionBalance::beeDamage,      &SubstitutionBalance::playerBagCapacity,
    &SubstitutionBalance::playerDamage};

// The scene's root: the one being started, else a placed (possibly inactive) one, else made.
ToolBox& Root() {
    if (ToolBox* t = ToolBox::Existing()) return *t;
    if (ToolBox* t = eng::World::Get().FindObjectOfType<ToolBox>(true)) return *t;
    return ToolBox::Instance();
}

}  // namespace

std::string ContentDir() {
    return DirOverride().empty() ? std::string(MEADOWHIVE_CONTENT_DIR) : DirOverride();
}
void SetContentDirOverride(const std::string& dir) {
    DirOverride() = dir;
}

bool LoadContent(const std::string& contentDir, std::string* error) {
    auto content = std::make_unique<BalanceContent>();
    namespace fs = std::filesystem;
    // Variants name tuning's formula assets, so tuning is read first.
    struct Step {
        const char* file;
        bool (*read)(Reader&, const json&, BalanceContent&);
    };
    const Step steps[] = {
        {"tuning.json", &ReadTuning},
        {"catalogue.json",
         [](Reader& r, const json& d, BalanceContent& c) { return ReadCatalogue(r, d, c.catalogue); }},
        {"variants.json", &ReadVariants},
    };
    for (const Step& s : steps) {
        Reader r((fs::path(contentDir) / s.file).string());
        json doc;
        if (!ParseFile(r, doc) || !s.read(r, doc, *content)) {
            if (error) *error = r.error();
            return false;
        }
    }
    Loaded() = std::move(content);
    return true;
}

const BalanceContent* LoadedContent() {
    return Loaded().get();
}

void UnloadContent() {
    Loaded().reset();
}

void ApplyContent() {
    if (!Loaded()) {
        std::string error;
        if (!LoadContent(ContentDir(), &error)) {
            eng::Log::Error("content not applied: " + error);
            return;
        }
    }
    const BalanceContent& c = *Loaded();
    std::map<std::string, std::shared_ptr<BalanceFormulae>> assets;
    for (const FormulaAssetDef& f : c.formulas) {
        auto asset = MakeBalanceFormulae(f.className);
        asset->customValues = f.customValues;
        assets[f.name] = std::move(asset);
    }

    SettingsManager& settings = SettingsManager::Instance();
    static_cast<SettingsValues&>(settings) = c.settings;
    for (size_t i = 0; i < kFormulaRoleNames.size(); ++i) settings.*kSettingsRoles[i] = assets.at(c.roles[i]);

    static_cast<CatalogueTables&>(DataManager::Instance()) = c.catalogue;

    std::vector<std::shared_ptr<ABVersion>> versions;
    for (const VariantDef& v : c.variants) {
        auto version = std::make_shared<ABVersion>();
        version->version = v.version;
        for (const SubstitutionDef& s : v.substitutions) {
            if (s.kind == SubstitutionDef::Kind::Balance) {
                auto b = std::make_shared<SubstitutionBalance>();
                for (size_t i = 0; i < kFormulaRoleNames.size(); ++i)
                    (*b).*kSubstitutionRoles[i] = assets.at(s.roles[i]);
                b->beeTypesData = s.beeTypes;
                version->substitutions.push_back(std::move(b));
            } else {
                auto l = std::make_shared<SubstitutionLevels>();
                l->levels = s.levels;
                version->substitutions.push_back(std::move(l));
            }
        }
        versions.push_back(std::move(version));
    }
    Root().ABVersions = std::move(versions);
}
