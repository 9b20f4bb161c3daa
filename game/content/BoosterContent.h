#pragma once
// The boosters' and the teleport's content, built in code:
//   "BoosterPickupSpeed", "BoosterPickupPower": booster pickups (model, zone, panel with a pick
//     button), once per island (ids kSpeedPickupID / kPowerPickupID), flying to the keeper;
//   "TeleportArtifact": the artifact station with its pick button;
//   "BoostersHUD": the screen canvas with the boosters box (counts, use buttons, countdowns) and
//     the teleport box (the way-home button with its rune).
// The HUD also carries the placer that puts the pickups (and the artifact, where an island has a
// "TeleportArtifact" place) on each island once it is the current one.
namespace eng {
class Object;
}
class Level;

namespace content {

inline constexpr const char* kBoostersHudTemplate = "BoostersHUD";
inline constexpr const char* kSpeedRingTemplate = "BoostRingSpeed";
inline constexpr const char* kPowerRingTemplate = "BoostRingPower";
inline constexpr int kSpeedPickupID = 9001;  // identities in the record's chestIDs
inline constexpr int kPowerPickupID = 9002;

void RegisterBoosterTemplates();
// Puts the pickups (and the artifact) at the island's places; an island that has them already
// is left alone, a missing place is skipped.
void PlaceBoosterPickups(Level& level);
// Gives the keeper his boosters controller (with the effects played while a kind runs), lets the
// scene's camera follow faster during a speed booster, and places the boosters HUD once.
void PlaceBoosterWorld(eng::Object* keeper);

}  // namespace content
