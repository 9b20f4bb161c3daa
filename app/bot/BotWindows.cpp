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
#include "ui/UIManager.h"

namespace bot {
namespace {

constexpr double kDoubleShare = 0.05;  // x2 AD for an offer worth this share of the island price
constexpr double kStuckSeconds = 10;   // a window still open after this long is reported

struct Offer {
    bool open = false;
    double earned = 0;
    double goldBefore = 0;
    bool doubleAsked = false;
    double openedAt = 0;
    bool toldCovered = false;
} offer;

double nextLoaderLookAt = 0;

OfflineIncomeWindow* IncomeWindow() {
    UIManager* ui = UIManager::Existing();
    return ui ? ui->GetWindow<OfflineIncomeWindow>() : nullptr;
}

// Reports a "Welcome back" window that has closed since the last frame.
void NoticeIncomeClosed(const OfflineIncomeWindow* window) {
    if (!offer.open || (window && window->isShown())) return;
    double got = Record().gold - offer.goldBefore;
    bool doubled = offer.doubleAsked && got > offer.earned * 1.5;
    if (doubled) RewardArrived();
    Say(std::string("answered Welcome back: ") + (doubled ? "x2 AD, " : "Take, ") + "took " + Num(got) +
        " gold (gold " + Num(Record().gold) + ")");
    offer = {};
}

// Names what lies over a button that cannot be pressed (told once per window).
void TellCovered(const eng::Button* button) {
    if (offer.toldCovered || !button) return;
    offer.toldCovered = true;
    auto* rect = button->GetComponent<eng::RectTransform>();
    eng::Graphic* top = rect ? eng::EventSystem::Raycast(rect->screenRect().center()) : nullptr;
    Say("cannot answer Welcome back: its " + button->object().name + " is under " +
        (top ? "\"" + top->object().name + "\"" : std::string("nothing that takes the pointer")));
}

void AnswerIncome(OfflineIncomeWindow& window) {
    Stand();
    double now = eng::Time::time;
    if (!offer.open) offer = {true, window.earnedGold, Record().gold, false, now};
    if (now - offer.openedAt > kStuckSeconds) TellCovered(window.okButton.get());
    if (RewardedPending()) return;  // the x2 advertisement is on its way
    BuildingLevelChanger* changer = View().changer.get();
    bool worthAnAd = changer && offer.earned >= kDoubleShare * changer->cost;
    if (!offer.doubleAsked && worthAnAd && CanShowRewarded()) {
        if (Press(window.DoubleButton.get())) {
            offer.doubleAsked = true;
            RewardedRequested("twice the offline gold");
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
    OfflineIncomeWindow* window = IncomeWindow();
    NoticeIncomeClosed(window);
    if (WatchAdvertisements()) return true;
    NoticeInterstitial();  // it only keeps presses off the screen for a moment: play goes on
    if (!keeper) {
        AnswerDeveloperPanel();
        return true;
    }
    if (window && window->isShown()) {
        AnswerIncome(*window);
        return true;
    }
    return false;
}

}  // namespace bot
