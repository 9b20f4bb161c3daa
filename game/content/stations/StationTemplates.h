#pragma once
// Templates of the island stations and the HUD, built in code:
//   "BeeHive", "HoneyBagMarket", "SellMarket", "LevelChanger": the stations with their models,
//   activation zones and world-space panels (buttons, price texts, advertisement badges);
//   "SelledInfo": one row of the sell market's summary;
//   "BoatsDock", "SellBoat": the dock and its boats (BoatsDockTemplates.h);
//   "HUD": the screen canvas with gold, honey per grade, bag numbers and bag bar;
//   "CurrencyUI", "BagSegment": entries of the HUD lists.
// Registering is idempotent; World::Reset clears templates, so the game registers them again when
// it needs them.
namespace eng {
class Object;
}
class Level;

namespace stations {

void RegisterTemplates();

// Puts the stations on the island at its places (under "Places": "BeeHive", "HoneyBagMarket",
// "SellMarket", "BoatsDock", "LevelChanger") and names the base's two stations on its PlayerBase. An island
// that already has its stations is left alone; a missing place is skipped.
void PlaceStations(Level& level);

// The HUD on the screen, made once per scene; returns its root.
eng::Object& EnsureHud();

}  // namespace stations
