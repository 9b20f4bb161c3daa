#pragma once
// Rewarded advertisements, taken as a player takes them: now and then, for an offer the bot wants
// anyway (a purchase it cannot pay yet, a booster, twice the offline gold). The desktop stand-in
// host shows them. In the window it is a full-screen panel with a countdown whose button reads
// "Collect" once the reward is earned (pressed early it gives nothing); headless the stand-in has
// no screen and ends the advertisement by itself when the countdown runs out
// (DesktopHostOptions::ForProgram(false) answers AutoComplete). Either way the bot lets go of the
// stick and watches, and in the window it presses Collect where the stand-in draws it.
//
// The stand-in's interstitial card covers the window's screen for a moment after purchases; the
// bot's presses wait for it (the pointer cannot reach anything under it).
#include <string>

namespace bot {

// True while a rewarded advertisement holds the bot (it stands and watches, then collects).
bool WatchAdvertisements();
// True while the stand-in's interstitial card covers the window's screen; the bot's presses wait for
// it (it tells once per card).
bool NoticeInterstitial();
// Whether a rewarded advertisement can be watched to the end now: the host is the stand-in, none
// is pending, and the stand-in can end it (headless it cannot wait for a close button); after an
// advertisement that never appeared, none for ten minutes.
bool CanShowRewarded();
// Whether the bot takes a rewarded offer of play now: as CanShowRewarded, and at most one every
// three minutes of play (the first after three minutes).
bool MayTakeRewarded();
// The bot has just pressed an offer that asks for an advertisement; `what` names the reward.
void RewardedRequested(const std::string& what);
// An advertisement the bot asked for is still on or awaited.
bool RewardedPending();
// The reward of the pending advertisement arrived (the purchase, booster and offline-window
// handlers call it); the bot reports it when the advertisement ends.
void RewardArrived();

}  // namespace bot
