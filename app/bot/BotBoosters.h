#pragma once
// Boosters. Pickups lying on the island are walked onto: they fly to the keeper a second after he
// reaches them (or, where a designer made one that does not fly, its panel's Pick button is
// pressed). Owned boosters are used from the HUD's buttons when the keeper stands among flowers
// (at least 4 living within 8 m) and that kind is not running, power first. With none of a kind
// owned the same button offers one for a rewarded advertisement; the bot takes that offer now and
// then (BotAds.h), among flowers too.
class PickableBooster;
class Player;

namespace bot {

// The nearest pickup not yet on its way to the keeper and not given up on, or null.
PickableBooster* PickupToFetch(const Player& keeper);
void FetchPickup(const Player& keeper, PickableBooster& pickup);
// Standing at a flower: uses a booster when the keeper is among flowers.
void UseBoosters(const Player& keeper);
// The island changed.
void ForgetPickups();

const char* BoosterName(int type);  // "speed", "power"

}  // namespace bot
