#pragma once
// Designer data: the tuning manager's values, the game data catalogue, the islands and the A/B
// variants, read from the content folder: tuning.json (settings values, the formula assets and
// which asset fills each role), catalogue.json (the catalogue tables), islands/*.json (one island
// each), variants.json (the variants and their substitutions) and strings/ (the texts in each
// language, Strings.h). See content/README.md and
// content/islands/README.md for the files' shape and the range of every value.
//
// LoadContent parses and validates all of it into the plain structs below and keeps them only
// when everything is sound: the first fault gives one message naming the file, the place in it (a
// JSON pointer such as /currencies/3/price) and what is wrong, and nothing of it is kept. Start-up
// calls it with the game's name tables (ContentNames.h), so names of templates are resolved too.
// ApplyRules then fills the settings and the catalogue (the scene's ApplyContent adds the root's
// variant list); the island builder registers the islands from LoadedContent().
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "balance/CatalogueRows.h"
#include "balance/ContentNames.h"
#include "balance/DataManager.h"
#include "balance/IslandData.h"
#include "balance/MaterialTable.h"
#include "balance/SettingsManager.h"

// The seven formula roles, in the order a balance substitution applies them.
inline constexpr std::array<std::string_view, 7> kFormulaRoleNames = {
    "hireBeeCost", "upgradeBeeCost",    "upgradeBagCost", "upgradePlayerDamageCost",
    "beeDamage",   "playerBagCapacity", "playerDamage"};
// Name of the formula asset filling each role, in kFormulaRoleNames order.
using FormulaRoles = std::array<std::string, 7>;

// One formula asset: a class and its custom values. Roles name assets, so roles and variants that
// name the same asset share one object at run time.
struct FormulaAssetDef {
    std::string name;
    std::string className;
    std::vector<double> customValues;
};

struct SubstitutionDef {
    enum class Kind { Balance, Levels, IslandPrices } kind = Kind::Balance;
    FormulaRoles roles;                 // Balance
    std::vector<BeeTypeData> beeTypes;  // Balance
    std::vector<std::string> levels;    // Levels: island template names
    std::vector<float> islandPrices;    // IslandPrices: replaces the catalogue's changeLevelCosts
};

struct VariantDef {
    std::string version;
    std::vector<SubstitutionDef> substitutions;
};

struct BalanceContent {
    MaterialTable materials;  // materials.json
    SettingsValues settings;
    std::vector<FormulaAssetDef> formulas;
    FormulaRoles roles;  // the settings' roles before any variant is applied
    CatalogueTables catalogue;
    std::vector<IslandData> islands;  // in the order of their file names
    std::vector<VariantDef> variants;
};

// The content folder: the override when one is set, else MEADOWHIVE_CONTENT_DIR.
std::string ContentDir();
void SetContentDirOverride(const std::string& dir);  // empty clears it

// Reads and validates the files of contentDir. With `names`, every template name is resolved
// against them and reward icons are looked up (a missing icon is a note, not a refusal); without,
// names are only checked to be texts (tests that load the balance alone). On success the result
// replaces what was loaded before; on failure *error (when given) holds the one message and
// nothing changes. Never throws.
bool LoadContent(const std::string& contentDir, std::string* error, const ContentNames* names = nullptr);
// Reads and checks contentDir/materials.json alone (the models' materials are made before the rest
// is read); false with the one message otherwise, and `out` is left alone.
bool LoadMaterialFile(const std::string& contentDir, MaterialTable& out, std::string* error);
// What the last successful LoadContent read, or null.
const BalanceContent* LoadedContent();
// Forgets the loaded content (tests; a later ApplyRules loads ContentDir() again).
void UnloadContent();

// The formula assets of the tuning by name, made afresh by each ApplyRules; the settings' roles
// and the variants' balance substitutions share them.
using FormulaAssets = std::map<std::string, std::shared_ptr<BalanceFormulae>>;

// Fills SettingsManager::Instance() and DataManager::Instance() from the loaded content (loading
// ContentDir() first if nothing is loaded) and gives the formula assets it made. When the content
// does not load, the failure is logged ("content not applied: ..."), nothing is applied and the
// result is null.
const BalanceContent* ApplyRules(FormulaAssets& assets);
