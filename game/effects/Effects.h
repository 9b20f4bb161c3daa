#pragma once
// The shipped particle effect templates of the effects manager: upgrade and hire bursts and the
// bonus flower splash. Bursts remove themselves once their particles are gone; the pooled
// ordinary flower splash (kFlowerDamageTemplate) lives with the flower templates and never
// removes itself, since the pool reuses it.
namespace content {

inline constexpr const char* kBeeUpgradeBurst = "BeeUpgradeBurst";
inline constexpr const char* kBeeHireBurst = "BeeHireBurst";
inline constexpr const char* kWeaponUpgradeBurst = "WeaponUpgradeBurst";
inline constexpr const char* kBagUpgradeBurst = "BagUpgradeBurst";
inline constexpr const char* kBonusFlowerDamageTemplate = "BonusFlowerDamageParticles";
// The pooled ordinary flower splash, registered with the flower templates.
inline constexpr const char* kFlowerDamageTemplate = "FlowerDamageParticles";

// Registers the templates above that are not registered yet (templates go with a world reset).
void RegisterEffectTemplates();

}  // namespace content
