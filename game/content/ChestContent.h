#pragma once
// The bonus chests' content, built in code:
//   "ChestWooden": a brown chest with steel bands, "ChestRoyal": a bigger violet chest with gold
//     bands. Each has an intact look and a broken one (the walls fall open, the lid flies off and a
//     heap of coins shows), the opening clip that breaks it, sparkles while it waits, a burst of
//     light when it pays, and a golden ground ring that a claimed chest leaves behind no more.
// The chests of an island are its file's "chests" (content/islands/README.md), placed at their
// "Chest" places once the island is the current one; the reward kinds "bee", "gold", "speed",
// "power" become the reward assets here.
namespace content {

inline constexpr const char* kWoodenChestTemplate = "ChestWooden";
inline constexpr const char* kRoyalChestTemplate = "ChestRoyal";

void RegisterChestTemplates();
// Places the chest placer in the game scene, once (the interface's answer to the chests' rewards,
// their floating texts and the money window, is the UI manager's).
void PlaceChestWorld();

}  // namespace content
