#pragma once
// The game's icons, painted in its palette when the interface is first built and registered as
// sprites by name (engine/render/Sprites.h): the HUD, the buttons and the catalogue's reward
// sprites use these names.
//   "gold"   a rimmed coin           "honey"  an amber drop         "bee"       a striped bee
//   "speed"  a blue bolt badge       "power"  a red star badge      "home"      a house badge
//   "settings" a white gear          "lock"   a golden padlock      "chest"     a wooden chest
//   "arrow"  a gold arrow pointing up   "rays"   golden sun rays
#include <string>
#include <vector>

const std::vector<std::string>& IconNames();
// Paints and registers every icon that is not registered yet (cheap to call again).
void RegisterIcons();
