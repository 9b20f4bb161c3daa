#pragma once
// The windows that stop play until a player answers them:
// - the developer start panel of a developer build (before the game scene): "Start game";
// - a rewarded advertisement on the stand-in host (BotAds.h): watched, then collected;
// - the gold offers, the "Welcome back" offline income and a chest's gold: x2 AD when the sum is
//   worth an advertisement (at least a twentieth of the next island's price) and the host can show
//   one, otherwise OK (Take); when the advertisement gives nothing the window is still open and the
//   bot takes the single sum. A window it cannot answer (its buttons covered) is reported once,
//   naming what covers them.
// Station panels and the HUD do not block and are not windows here.
class Player;

namespace bot {

// Answers what is open; true while a window holds the bot (it does nothing else this frame).
// `keeper` is null while the game is still loading.
bool AnswerWindows(const Player* keeper);

}  // namespace bot
