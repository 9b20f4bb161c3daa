/*
 * Turns the loaded content's variant definitions into the ABVersion objects that the scene's root
 * holds. ApplyRules runs first, because it fills the formula assets that the balance substitutions
 * then share.
 */
#include "content/ApplyContent.h"

#include <memory>
#include <vector>

#include "balance/Content.h"
#include "engine/core/World.h"
#include "frame/ABVersion.h"
#include "frame/ToolBox.h"

namespace {

using RoleSlot = std::shared_ptr<BalanceFormulae>;
// The order must follow kFormulaRoleNames, since one index serves both: roles[2] fills
// upgradeBagCost. A new role needs its entry at the same place in each list.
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

void ApplyContent() {
    FormulaAssets assets;
    const BalanceContent* content = ApplyRules(assets);
    // Leaves before the root is looked up or made, so its present variants stay.
    if (!content) return;
    std::vector<std::shared_ptr<ABVersion>> versions;
    for (const VariantDef& v : content->variants) {
        auto version = std::make_shared<ABVersion>();
        version->version = v.version;
        for (const SubstitutionDef& s : v.substitutions) {
            if (s.kind == SubstitutionDef::Kind::Balance) {
                auto b = std::make_shared<SubstitutionBalance>();
                for (size_t i = 0; i < kFormulaRoleNames.size(); ++i)
                    (*b).*kSubstitutionRoles[i] = assets.at(s.roles[i]);
                b->beeTypesData = s.beeTypes;
                version->substitutions.push_back(std::move(b));
            } else if (s.kind == SubstitutionDef::Kind::Levels) {
                auto l = std::make_shared<SubstitutionLevels>();
                l->levels = s.levels;
                version->substitutions.push_back(std::move(l));
            } else {
                // This branch takes every kind other than Balance and Levels, so a new kind needs
                // its own branch above.
                auto p = std::make_shared<SubstitutionIslandPrices>();
                p->changeLevelCosts = s.islandPrices;
                version->substitutions.push_back(std::move(p));
            }
        }
        versions.push_back(std::move(version));
    }
    // The list is built aside and replaces the old one in a single step.
    Root().ABVersions = std::move(versions);
}
