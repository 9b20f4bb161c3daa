#include "app/bot/BotWindows.h"

#include "app/bot/BotAds.h"
#include "app/bot/BotHands.h"
#include "app/bot/BotLog.h"
#include "app/bot/BotWorldView.h"
#include "buildings/BuildingLevelChanger.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "frame/LoadManager.h"
#include "ui/OfflineIncomeWindow.h"
#include "ui/RewardMoneyWindow.h"
#include "ui/UIManager.h"

namespace bot {
namespace {

constexpr double kDoubleShare = 0.05;  // x2 AD for an offer worth this share of the island price
constexpr double kStuckSeconds = 10;   // a window still open after this long is reported

struct Offer {
    bool open = false;
    eng::Ref<GoldOfferWindow> window;
    const char* name = "";
    double earned = 0;
    double goldBefore = 0;
    bool doubleAsked = false;
    double openedAt = 0;
    bool toldCovered = false;
} offer;

double nextLoaderLookAt = 0;

// The gold offer on screen ("Welcome back" or a chest's gold), or null; *name says which.
GoldOfferWindow* ShownOffer(const char** name) {
    UIManager* ui = UIManager::Existing();
    if (!ui) return nullptr;
    if (auto* w = ui->GetWindow<OfflineIncomeWindow>(); w && w->isShown()) return *name = "Welcome back", w;
    if (auto* w = ui->GetWindow<RewardMoneyWindow>(); w && w->isShown()) return *name = "the chest's gold", w;
    return nullptr;
}

// Reports an offer window that has closed since the last frame.
void NoticeOfferClosed() {
    GoldOfferWindow* window = offer.window.get();
    if (!offer.open || (window && window->isShown())) return;
    double got = Record().gold - offer.goldBefore;
    bool doubled = offer.doubleAsked && got > offer.earned * 1.5;
    if (doubled) RewardArrived();
    Say(std::string("answered ") + offer.name + ": " + (doubled ? "x2 AD, " : "OK, ") + "took " + Num(got) +
        " gold (gold " + Num(Record().gold) + ")");
    offer = {};
}

// Names what lies over a button that cannot be pressed (told once per window).
void TellCovered(const eng::Button* button) {
    if (offer.toldCovered || !button) return;
    offer.toldCovered = true;
    auto* rect = button->GetComponent<eng::RectTransform>();
    eng::Graphic* top = rect ? eng::EventSystem::Raycast(rect->screenRect().center()) : nullptr;
    Say(std::string("cannot answer ") + offer.name + ": its " + button->object().name + " is under " +
        (top ? "\"" + top->object().name + "\"" : std::string("nothing that takes the pointer")));
}

void AnswerOffer(GoldOfferWindow& window, const char* name) {
    Stand();
    double now = eng::Time::time;
    if (!offer.open) offer = {true, &window, name, window.earnedGold, Record().gold, false, now};
    if (now - offer.openedAt > kStuckSeconds) TellCovered(window.okButton.get());
    if (RewardedPending()) return;  // the x2 advertisement is on its way
    BuildingLevelChanger* changer = View().changer.get();
    bool worthAnAd = changer && offer.earned >= kDoubleShare * changer->cost;
    if (!offer.doubleAsked && worthAnAd && CanShowRewarded()) {
        if (Press(window.DoubleButton.get())) {
            offer.doubleAsked = true;
            RewardedRequested(std::string("twice ") + name);
        }
        return;
    }
    Press(window.okButton.get());
}

// The developer build's start panel: "Start game".
void AnswerDeveloperPanel() {
    double now = eng::Time::time;
    if (now < nextLoaderLookAt) return;
    nextLoaderLookAt = now + 1.0;
    LoadManager* loader = eng::World::Get().FindObjectOfType<LoadManager>();
    eng::Object* panel = loader ? loader->debugCanvas.get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return;
    for (eng::Button* b : panel->GetComponentsInChildren<eng::Button>())
        if (b->object().name == "Start game" && Press(b))
            Say("answered the developer start panel: Start game");
}

}  // namespace

bool AnswerWindows(const Player* keeper) {
    NoticeOfferClosed();
    if (WatchAdvertisements()) return true;
    NoticeInterstitial();  // it only keeps presses off the screen for a moment: play goes on
    if (!keeper) {
        AnswerDeveloperPanel();
        return true;
    }
    const char* name = "";
    if (GoldOfferWindow* window = ShownOffer(&name)) {
        AnswerOffer(*window, name);
        return true;
    }
    return false;
}

}  // namespace bot
