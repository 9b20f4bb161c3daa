/*
 * Computes prices, damage and bag capacity from counters in the progress record, and creates the
 * formula objects by class name. Each GetValue but the last picks a counter, a kind and a curve
 * function and hands them to Evaluate, which prefers a listed custom value and cuts small prices.
 * Curves are plain functions of the counter that may also read the settings, the record or the
 * island in play, so these must be reachable when a value is asked for.
 */
#include "balance/BalanceFormulae.h"

#include <cmath>
#include <cstdint>

#include "balance/IslandInPlay.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"

namespace {

constexpr double kE = 2.718281828459045;
constexpr double kWholePriceLimit = 1'000'000;

double ExpE(double x) {
    return std::pow(kE, x);
}

// Hire level of the island in the world; 0 when there is none.
int CurrentHireLevel() {
    const IslandInPlay* island = IslandInPlay::Source();
    return island ? island->HireBeeLevel() : 0;
}

// The settings products are formed in single precision, as the settings hold floats.
double BagBase() {
    return static_cast<double>(75.0f * SettingsManager::Instance().bagCapacityMultiplier);
}
double TwiceBaseDamage() {
    return static_cast<double>(2.0f * SettingsManager::Instance().playerBaseDamage);
}

// Counter 0 gives e^3 + 10 = 30.09, charged as 30.
double EarlyHire(int64_t n) {
    return ExpE(0.145 * static_cast<double>(n) + 3) + 10;
}
double StandardUpgrade(int64_t n) {
    return ExpE(0.1844 * static_cast<double>(n) + 1.0187) + 1;
}
// At level 0 the power is 1, so the result is three times the base damage.
double PlayerDamageCurve(int64_t n) {
    double b = SettingsManager::Instance().playerBaseDamage;
    return std::pow(1.2011, static_cast<double>(n)) * b + TwiceBaseDamage();
}

// From counter 40 the island's hire level flattens the growth. With difficulty 0 and counter 40,
// level 0 (also no island) divides by 1 and costs 8433, while level 2 divides by about 2.43 and
// costs 4067. The added 1 keeps the divisor from reaching zero.
double HireBeeCostCurve(int64_t n) {
    if (n <= 39) return EarlyHire(n);
    double d = Record().totalDifficulty;
    double h2 = std::pow(static_cast<double>(CurrentHireLevel()), 2.0);
    return 10 * std::pow(2.5, d) + 4000 + ExpE(0.1844 * static_cast<double>(n) / (h2 / 2.8 + 1) + 1.0187);
}
// Depends on the counter alone: 5748 at 39, then 8423 at 40 as the second curve takes over.
double HireBeeCost2Curve(int64_t n) {
    if (n <= 39) return EarlyHire(n);
    return ExpE(0.1844 * static_cast<double>(n) + 1.0187) + 4000;
}
// The steeper rate applies to the whole counter, not just the part past 199, so the price steps up
// at 200 by an extra factor of about e^0.22 = 1.25.
double UpgradeBeeCostCurve(int64_t n) {
    double k = n <= 199 ? 0.1844 : 0.1855;
    return ExpE(k * static_cast<double>(n) + 1.0187) + 1;
}
double UpgradeBagCostCurve(int64_t n) {
    double k = n <= 199 ? 0.1844 : 0.1856;
    return ExpE(k * static_cast<double>(n) + 1.0187) + 1;
}
// Adds 2 rather than 1 up to level 199, so level 0 costs 4 where StandardUpgrade gives 3.
double UpgradeDamageCostCurve(int64_t n) {
    if (n <= 199) return ExpE(0.1844 * static_cast<double>(n) + 1.0187) + 2;
    return ExpE(0.1847 * static_cast<double>(n) + 1.0187) + 1;
}
// Losing the doubling at 40 leaves about 60% of the level 39 value (1.192 / 2). From 200 the base
// itself rises with the level, starting at 1.1966.
double BeeDamageCurve(int64_t n) {
    double x = static_cast<double>(n);
    if (n <= 39) return 2 * std::pow(1.192, x);
    if (n <= 199) return std::pow(1.192, x);
    return std::pow(1.196 + 0.000003 * x, x);
}
double BeeDamageControlCurve(int64_t n) {
    double x = static_cast<double>(n);
    return n <= 39 ? 2 * std::pow(1.192, x) : std::pow(1.192, x);
}
// The logarithm to base 1.7 enters only from level 200, where it already multiplies capacity by
// about 9.98.
double BagCapacityCurve(int64_t n) {
    double x = static_cast<double>(n);
    if (n <= 199) return std::pow(1.2011, x) * BagBase();
    return std::pow(1.202, x) * BagBase() * (std::log(x) / std::log(1.7));
}
double BagCapacityControlCurve(int64_t n) {
    return std::pow(1.2011, static_cast<double>(n)) * BagBase();
}

}  // namespace

// With three custom values, counters 0 to 2 come from the list and 3 yields curve(3); the curve
// does not restart after the list. Custom prices skip the cut below.
double BalanceFormulae::Evaluate(int64_t n, Kind kind, double (*curve)(int64_t)) const {
    // A negative counter never occurs in a sound record; it takes the curve instead of indexing.
    if (n >= 0 && static_cast<uint64_t>(n) < customValues.size()) return customValues[static_cast<size_t>(n)];
    double value = curve(n);
    // The limit also keeps the cast within int32_t range; larger prices could overflow it.
    if (kind == Kind::Price && value < kWholePriceLimit)
        return static_cast<double>(static_cast<int32_t>(value));
    return value;
}

double HireBeeCost::GetValue() const {
    return Evaluate(Record().hireBeePoints, Kind::Price, HireBeeCostCurve);
}
double HireBeeCost2::GetValue() const {
    return Evaluate(Record().hireBeePoints, Kind::Price, HireBeeCost2Curve);
}
// Shares its curve with HireBeeCost2, so the two differ only through their custom values.
double HireBeeCostControl::GetValue() const {
    return Evaluate(Record().hireBeePoints, Kind::Price, HireBeeCost2Curve);
}
double UpgradeBeeCost::GetValue() const {
    return Evaluate(Record().beePowerLevel, Kind::Price, UpgradeBeeCostCurve);
}
double UpgradeBeeCostControl::GetValue() const {
    return Evaluate(Record().beePowerLevel, Kind::Price, StandardUpgrade);
}
double UpgradeBagCost::GetValue() const {
    return Evaluate(Record().bagLevel, Kind::Price, UpgradeBagCostCurve);
}
double UpgradeBagCostControl::GetValue() const {
    return Evaluate(Record().bagLevel, Kind::Price, StandardUpgrade);
}
double UpgradeDamageCost::GetValue() const {
    return Evaluate(Record().weaponLevel, Kind::Price, UpgradeDamageCostCurve);
}
double UpgradeDamageCostControl::GetValue() const {
    return Evaluate(Record().weaponLevel, Kind::Price, StandardUpgrade);
}
double BeeDamage::GetValue() const {
    return Evaluate(Record().beePowerLevel, Kind::Curve, BeeDamageCurve);
}
double BeeDamageControl::GetValue() const {
    return Evaluate(Record().beePowerLevel, Kind::Curve, BeeDamageControlCurve);
}
double PlayerDamage::GetValue() const {
    return Evaluate(Record().weaponLevel, Kind::Curve, PlayerDamageCurve);
}
// Same curve as PlayerDamage: a change to PlayerDamageCurve moves both variants.
double PlayerDamageControl::GetValue() const {
    return Evaluate(Record().weaponLevel, Kind::Curve, PlayerDamageCurve);
}
double PlayerBagCapacityFormulae::GetValue() const {
    return Evaluate(Record().bagLevel, Kind::Curve, BagCapacityCurve);
}
double PlayerBagCapacityControl::GetValue() const {
    return Evaluate(Record().bagLevel, Kind::Curve, BagCapacityControlCurve);
}
double UpgradeDamageCost2::GetValue() const {
    return 0;
}

namespace {
// The name views a string literal, so it stays valid for the whole run.
struct FormulaClass {
    std::string_view name;
    std::shared_ptr<BalanceFormulae> (*make)();
};
template <class T>
std::shared_ptr<BalanceFormulae> Make() {
    return std::make_shared<T>();
}
// Takes the text and the type from one token, so a table name cannot drift from its class.
#define MEADOWHIVE_CLASS(Name) \
    FormulaClass {             \
#Name, &Make < Name>   \
    }
// A class left out here cannot be made by name; the order is also that of
// BalanceFormulaeClassNames.
const FormulaClass kClasses[] = {
    MEADOWHIVE_CLASS(HireBeeCost),
    MEADOWHIVE_CLASS(HireBeeCost2),
    MEADOWHIVE_CLASS(HireBeeCostControl),
    MEADOWHIVE_CLASS(UpgradeBeeCost),
    MEADOWHIVE_CLASS(UpgradeBeeCostControl),
    MEADOWHIVE_CLASS(UpgradeBagCost),
    MEADOWHIVE_CLASS(UpgradeBagCostControl),
    MEADOWHIVE_CLASS(UpgradeDamageCost),
    MEADOWHIVE_CLASS(UpgradeDamageCostControl),
    MEADOWHIVE_CLASS(BeeDamage),
    MEADOWHIVE_CLASS(BeeDamageControl),
    MEADOWHIVE_CLASS(PlayerDamage),
    MEADOWHIVE_CLASS(PlayerDamageControl),
    MEADOWHIVE_CLASS(PlayerBagCapacityFormulae),
    MEADOWHIVE_CLASS(PlayerBagCapacityControl),
    MEADOWHIVE_CLASS(UpgradeDamageCost2),
};
#undef MEADOWHIVE_CLASS
}  // namespace

// The match is exact and case-sensitive. Each call makes a separate object with empty
// customValues, so filling one leaves others untouched.
std::shared_ptr<BalanceFormulae> MakeBalanceFormulae(std::string_view className) {
    for (const FormulaClass& c : kClasses)
        if (c.name == className) return c.make();
    return nullptr;
}

const std::vector<std::string_view>& BalanceFormulaeClassNames() {
    // Built from the table on the first call and kept, so the returned reference stays valid
    // between calls.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const FormulaClass& c : kClasses) v.push_back(c.name);
        return v;
    }();
    return names;
}
