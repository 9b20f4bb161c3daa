#include "app/bot/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "bees/HoneyBall.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "buildings/UpgradeBeeButton.h"
#include "buildings/UpgradeHoneyBagButton.h"
#include "buildings/UpgradeWeaponButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/LevelManager.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "world/Flower.h"

namespace {

using eng::vec2;
using eng::vec3;

enum class Goal { Harvest, Sell, Shop, Island };

struct Bot {
    bool subscribed = false;
    Goal goal = Goal::Harvest;
    eng::Ref<Flower> flower;
    double flowerSince = 0;                                    // when the bot began standing at this flower
    double flowerHealthAt = 0;                                 // its health then
    std::vector<std::pair<eng::Ref<Flower>, double>> skipped;  // flowers given up on, until when
    double sellDoneAt = -1;                                    // the bag emptied at this time
    double lastSoldAt = -1;                                    // the last visit to the market ended then
    double ballWalkSince = -1, ballsGivenUpUntil = 0;          // walking over to loose honey
    bool pressed = false;                                      // a press is down: release it next frame
    vec2 pressAt{0.0f};
    double nextPressAt = 0;
    double arrivedAt = -1;
    // Walking and getting unstuck.
    vec3 progressFrom{0.0f};
    double progressCheckAt = 0;
    double detourUntil = -1;
    vec2 detour{0.0f};
    int detourSide = 1;
    int purchasesOnIsland = 0;
    int islandAtStart = -1;
    AutoplayStats stats;
} bot;

std::string Clock() {
    double t = eng::Time::time;
    int m = int(t / 60);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%04.1f", m, t - 60.0 * m);
    return buf;
}

void Say(const std::string& what) {
    std::printf("[autoplay %s] %s\n", Clock().c_str(), what.c_str());
}

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

void CountPurchase(const std::string& what) {
    ++bot.stats.purchases;
    ++bot.purchasesOnIsland;
    if (bot.stats.firstPurchaseTime < 0) bot.stats.firstPurchaseTime = eng::Time::time;
    Say("bought " + what + " (gold left " + Num(Record().gold) + ")");
}

// The bot learns of its purchases the way the game does: from the buttons' events.
void Subscribe() {
    HireBeeButton::clicked.Add([](int level) {
        CountPurchase("a bee of level " + std::to_string(level) + ", now " +
                      std::to_string(Record().GetBeesCount() + 1) + " bees");
    });
    UpgradeBeeButton::clicked.Add(
        [] { CountPurchase("bee power " + std::to_string(Record().beePowerLevel + 1)); });
    UpgradeHoneyBagButton::clicked.Add(
        [] { CountPurchase("bag level " + std::to_string(Record().bagLevel + 1)); });
    UpgradeWeaponButton::clicked.Add(
        [] { CountPurchase("weapon level " + std::to_string(Record().weaponLevel + 1)); });
    auto island = [](const char* how) {
        ++bot.stats.islandChanges;
        bot.purchasesOnIsland = 0;
        Say(std::string("paid the next island with ") + how + ": island " +
            std::to_string(Record().levelNumber + 2) + " (gold left " + Num(Record().gold) + ")");
    };
    NextLevelButton::clicked.Add([island] { island("gold"); });
    NextLevelButtonHoney::clicked.Add([island] { island("honey"); });
    bot.subscribed = true;
}

void Move(vec2 axis) {
    eng::Input::SetMoveAxis(axis);
}

// Steers toward a point; true once within `reach` metres.
bool WalkTo(const Player& keeper, vec3 target, float reach) {
    vec3 at = keeper.transform().position();
    vec2 d(target.x - at.x, target.z - at.z);
    float dist = glm::length(d);
    double now = eng::Time::time;
    if (dist <= reach) {
        Move(vec2(0.0f));
        bot.progressCheckAt = now + 1.5;
        bot.progressFrom = at;
        return true;
    }
    if (now >= bot.progressCheckAt) {
        // Less than half a metre in 1.5 s: something is in the way; try going round it.
        if (glm::distance(at, bot.progressFrom) < 0.5f && bot.detourUntil < now) {
            bot.detourSide = -bot.detourSide;
            vec2 n = d / dist;
            bot.detour = glm::normalize(vec2(-n.y, n.x) * float(bot.detourSide) + n * 0.3f);
            bot.detourUntil = now + 1.0;
        }
        bot.progressFrom = at;
        bot.progressCheckAt = now + 1.5;
    }
    Move(now < bot.detourUntil ? bot.detour : d / dist);
    return false;
}

bool Skipped(Flower* f) {
    double now = eng::Time::time;
    for (auto& [ref, until] : bot.skipped)
        if (ref.get() == f && until > now) return true;
    return false;
}

Flower* NearestFlower(const Player& keeper) {
    vec3 at = keeper.transform().position();
    Flower* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (Flower* f : eng::World::Get().FindObjectsOfType<Flower>()) {
        if (!f->CanBeAttacked() || Skipped(f)) continue;
        float d = glm::distance(at, f->transform().position());
        if (d < bestD) bestD = d, best = f;
    }
    return best;
}

// The nearest loose ball waiting to be picked up, or null. A person walks over to the honey he
// knocked off before it is left lying (balls come to the keeper from 25 m on their own).
HoneyBall* NearestLooseBall(const Player& keeper) {
    vec3 at = keeper.transform().position();
    HoneyBall* best = nullptr;
    float bestD = 20.0f;  // nearer ones fly in by themselves
    for (HoneyBall* b : eng::World::Get().FindObjectsOfType<HoneyBall>()) {
        if (b->honeyBallState != HoneyBallState::Loose || !b->isCollectable || !b->couldCollect) continue;
        float d = glm::distance(at, b->transform().position());
        if (d > bestD && d < 120.0f && (!best || d < glm::distance(at, best->transform().position())))
            best = b;
    }
    return best;
}

void Harvest(Player& keeper) {
    double now = eng::Time::time;
    if ((!bot.flower || !bot.flower->CanBeAttacked()) && now >= bot.ballsGivenUpUntil)
        if (HoneyBall* ball = NearestLooseBall(keeper)) {
            if (bot.ballWalkSince < 0) bot.ballWalkSince = now;
            WalkTo(keeper, ball->transform().position(), 15.0f);
            // Honey that does not come within 10 s (out of reach) is left for a minute.
            if (now - bot.ballWalkSince > 10) bot.ballsGivenUpUntil = now + 60, bot.ballWalkSince = -1;
            return;
        }
    bot.ballWalkSince = -1;
    Flower* f = bot.flower.get();
    if (!f || !f->CanBeAttacked()) {
        f = NearestFlower(keeper);
        bot.flower = f;
        bot.flowerSince = -1;
    }
    if (!f) return Move(vec2(0.0f));
    if (!WalkTo(keeper, f->transform().position(), 1.6f)) {
        bot.flowerSince = -1;
        return;
    }
    // Standing still: the keeper swings by himself. Give up on a flower that does not lose health.
    if (bot.flowerSince < 0 || f->HP < bot.flowerHealthAt) {
        bot.flowerSince = now;
        bot.flowerHealthAt = f->HP;
    } else if (now - bot.flowerSince > 6) {
        bot.skipped.push_back({f, now + 60});
        bot.flower.reset();
    }
}

// Presses a button where a person would see it; true when the press went down this frame.
bool Press(eng::Button* button) {
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    vec2 p = rect->screenPosition();
    if (p.x < 0 || p.y < 0 || p.x > eng::Screen::width || p.y > eng::Screen::height) return false;
    // Only what is really under the pointer there: a covered button cannot be pressed.
    eng::Graphic* top = eng::EventSystem::Raycast(p);
    if (!top || top->object().GetComponentInParent<eng::Button>() != button) return false;
    eng::Input::PointerMove(p);
    eng::Input::PointerPress(p);
    bot.pressed = true;
    bot.pressAt = p;
    bot.nextPressAt = eng::Time::time + 0.4;
    return true;
}

template <class T>
T* Find() {
    return eng::World::Get().FindObjectOfType<T>();
}

eng::Button* ButtonOf(eng::Component* c) {
    return c ? c->GetComponent<eng::Button>() : nullptr;
}

struct Offer {
    UpgradeButton* button = nullptr;
    Building* station = nullptr;
    double cost = 0;
};

// The cheapest purchase the gold pays for now (advertisement offers are not taken).
Offer CheapestAffordable() {
    Offer best;
    for (UpgradeButton* b : eng::World::Get().FindObjectsOfType<UpgradeButton>(true)) {
        eng::Button* button = ButtonOf(b);
        Building* station = b->object().GetComponentInParent<Building>();
        if (!button || !station || !button->interactable) continue;
        double cost = b->GetCost();
        if (cost > Record().gold) continue;
        if (!best.button || cost < best.cost) best = {b, station, cost};
    }
    return best;
}

BuildingLevelChanger* Changer() {
    return Find<BuildingLevelChanger>();
}

// Where a person stands to use a station: inside its zone, in front of it (on the camera's side).
vec3 InFront(const eng::Component& station) {
    return station.transform().position() + vec3(0, 0, -1.8f);
}

// At a station: walk into its zone, wait for the panel, then press.
void Visit(Player& keeper, Building& station, eng::Button* button) {
    if (!WalkTo(keeper, InFront(station), 0.8f)) {
        bot.arrivedAt = -1;
        return;
    }
    double now = eng::Time::time;
    if (bot.arrivedAt < 0) bot.arrivedAt = now;
    bool panelReady = station.isOpen || (!station.sizableObject && station.isActive);
    if (!panelReady || now < bot.nextPressAt || now - bot.arrivedAt < 0.3) return;
    if (!Press(button) && now - bot.arrivedAt > 5) bot.goal = Goal::Harvest;  // cannot reach it: move on
}

void Decide(Player& keeper) {
    double fill = Record().GetCurrenciesCount();
    double capacity = keeper.honeyBag ? keeper.honeyBag->capacity : 0;
    BuildingLevelChanger* changer = Changer();
    double islandCost = changer ? changer->cost : std::numeric_limits<double>::max();
    bool islandAffordable = changer && (islandCost <= Record().gold || islandCost <= fill);
    Offer offer = CheapestAffordable();

    if (bot.goal == Goal::Sell) {
        if (fill > 0.001) return;
        double now = eng::Time::time;
        if (bot.sellDoneAt < 0) bot.sellDoneAt = now;
        if (now - bot.sellDoneAt < 2.0) return;  // let the last balls land
        bot.sellDoneAt = -1;
        bot.lastSoldAt = now;
        bot.goal = Goal::Harvest;
    }
    // Sell when the bag is full, or when the bag has been filling for a minute: a big bag would
    // otherwise keep its honey while the prices wait.
    double now = eng::Time::time;
    if (bot.lastSoldAt < 0) bot.lastSoldAt = now;
    if (capacity > 0 && (fill >= capacity * 0.98 || (fill > 0 && now - bot.lastSoldAt > 60))) {
        bot.goal = Goal::Sell;
        return;
    }
    if (islandAffordable && (bot.purchasesOnIsland >= 2 || !offer.button))
        bot.goal = Goal::Island;
    else if (offer.button)
        bot.goal = Goal::Shop;
    else if (bot.goal != Goal::Harvest)
        bot.goal = Goal::Harvest;
}

}  // namespace

const AutoplayStats& AutoplayTotals() {
    return bot.stats;
}

void AutoplayPrintSummary(const char* label) {
    const auto& r = Record();
    std::printf(
        "[autoplay %s] %s: island %d, gold %.2f, honey %.2f, bees %d, bee power %d, bag %d, weapon %d, "
        "purchases %d, island changes %d, first purchase at %.1f s\n",
        Clock().c_str(), label, r.levelNumber + 1, r.gold, r.GetCurrenciesCount(), r.GetBeesCount(),
        r.beePowerLevel, r.bagLevel, r.weaponLevel, bot.stats.purchases, bot.stats.islandChanges,
        bot.stats.firstPurchaseTime);
}

void AutoplayStep(const RunOptions&) {
    if (bot.pressed) {
        eng::Input::PointerRelease(bot.pressAt);
        bot.pressed = false;
        return;
    }
    Player* keeper = Player::Current();
    if (!keeper || keeper->IsDestroyed()) return;  // still loading
    if (!bot.subscribed) {
        Subscribe();
        AutoplayPrintSummary("start");
    }

    Decide(*keeper);
    switch (bot.goal) {
        case Goal::Harvest:
            Harvest(*keeper);
            break;
        case Goal::Sell:
            if (auto* market = Find<BuildingSellMarket>())
                WalkTo(*keeper, market->transform().position(), 1.0f);
            else
                bot.goal = Goal::Harvest;
            break;
        case Goal::Shop: {
            Offer offer = CheapestAffordable();
            if (offer.button) Visit(*keeper, *offer.station, ButtonOf(offer.button));
            break;
        }
        case Goal::Island:
            if (BuildingLevelChanger* changer = Changer()) {
                // Gold first; honey when the gold is short (each button is clickable only when it pays).
                eng::Button* pay = ButtonOf(changer->GetComponentInChildren<NextLevelButton>());
                if (!pay || !pay->interactable)
                    pay = ButtonOf(changer->GetComponentInChildren<NextLevelButtonHoney>());
                Visit(*keeper, *changer, pay);
            }
            break;
    }
}
