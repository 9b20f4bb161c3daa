#include "buildings/BuildingSellMarket.h"

#include <cmath>

#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "balance/SettingsManager.h"
#include "bees/HoneyBall.h"
#include "buildings/PanelElement.h"
#include "buildings/SelledInfo.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "player/HoneyBag.h"
#include "player/HoneySeller.h"
#include "player/Player.h"
#include "player/PlayerController.h"

void BuildingSellMarket::Start() {
    Building::Start();
    if (honeySeller)
        honeySeller->currencySold.Add(*this, [this](int32_t level, double gold) { RecordSale(level, gold); });
    Player::playerTeleported.Add(*this, [this](Player&) { sellTime = 0; });
    ShowSummary(!soldCurrencies.empty());
}

void BuildingSellMarket::Activate(eng::Object& activator) {
    Building::Activate(activator);
    isSelling = true;
    if (!soldCurrencies.empty()) ShowSummary(true);
}

void BuildingSellMarket::DeActivate(eng::Object& deActivator) {
    sellTime = 1;
    isSelling = false;
    Building::DeActivate(deActivator);
    ShowSummary(false);
}

void BuildingSellMarket::Update() {
    // Replaces the base step: the summary panel is switched, not animated.
    if (isSelling) {
        float dt = eng::Time::deltaTime;
        sellTime += dt;
        if (sellTime <= 1) return;
        sellCooldown -= dt;
        if (sellCooldown > 0) return;
        sellCooldown = SettingsManager::Instance().sellCooldown;  // the overshoot is dropped
        Tick();
    } else if (!soldCurrencies.empty() && clearSoldInfoDate < eng::Clock::UtcNow()) {
        ClearSummary();
    }
}

void BuildingSellMarket::Tick() {
    auto& r = Record();
    const Currency* honey = nullptr;
    for (const Currency& c : r.currencies)
        if (c.amount > 0) {
            honey = &c;
            break;
        }
    if (!honey) return;  // an empty bag stops the ticks without counting them
    int level = honey->currencyLevel;
    const auto& settings = SettingsManager::Instance();
    if (++honeyCounter < settings.sellEveryHoney) {
        Launch(level, 0);
        return;
    }
    honeyCounter = 0;
    double capacity = 0;
    if (Player* p = GameManager::Keeper())
        if (p->honeyBag) capacity = p->honeyBag->capacity;
    double portion = std::min(honey->amount, capacity / settings.portionPerPiece);
    if (settings.alwaysInteger) portion = std::ceil(portion);
    r.ChangeCurrency(level, -portion);  // `honey` may be gone from here on
    if (portion > 0.001) Launch(level, portion);
}

void BuildingSellMarket::Launch(int currencyLevel, double value) {
    GameManager* gm = GameManager::Existing();
    Player* keeper = GameManager::Keeper();
    if (!gm || !keeper || !honeySeller) return;
    eng::vec3 from = keeper->transform().position();
    if (PlayerController* pc = keeper->playerController.get(); pc && pc->collectPoint)
        from = pc->collectPoint->transform.position();
    from += eng::Random::onUnitSphere() * 0.5f;
    eng::Object* o = eng::Instantiate(gm->honeyBallTemplate, from);
    HoneyBall* ball = o ? o->GetComponent<HoneyBall>() : nullptr;
    if (!ball) return;
    ball->Init(currencyLevel, value, nullptr, false);
    ball->UpdateColor(DataManager::Instance().GetFlowerModelByLevel(currencyLevel).color);
    ball->value = value;
    ball->honeyBallState = HoneyBallState::Selling;
    if (auto* rb = o->GetComponent<eng::Rigidbody>()) rb->SetKinematic(true);
    ball->SetDestination(honeySeller->object());
    ball->moveSpeed /= 2;
}

void BuildingSellMarket::RecordSale(int currencyLevel, double gold) {
    clearSoldInfoDate = eng::Clock::UtcNow().AddSeconds(kClearDelay);
    ShowSummary(true);
    CurrencyData* entry = nullptr;
    for (auto& c : soldCurrencies)
        if (c.currencyLevel == currencyLevel) entry = &c;
    if (!entry) {
        soldCurrencies.push_back({});
        entry = &soldCurrencies.back();
        entry->currencyLevel = currencyLevel;
    }
    entry->price += gold;

    for (const CurrencyData& c : soldCurrencies) {
        SelledInfo* row = nullptr;
        for (auto& s : selledInfos)
            if (s && s->currencyLevel == c.currencyLevel) row = s.get();
        if (!row) {
            eng::Transform* parent = soldInfosParent ? &soldInfosParent->transform : &object().transform;
            eng::Object* o = hud::InstantiateElement(selledInfoTemplate, *parent);
            row = o ? o->GetComponent<SelledInfo>() : nullptr;
            if (!row) continue;
            row->Init(c.currencyLevel);
            // Rows stack downwards in order of first sale.
            if (auto* rt = o->GetComponent<eng::RectTransform>())
                rt->anchoredPosition.y -= static_cast<float>(selledInfos.size()) * rt->sizeDelta.y;
            selledInfos.push_back(row);
        }
        row->SetText(GameExtensions::ToShortView(c.price));
    }
}

void BuildingSellMarket::ClearSummary() {
    for (auto& s : selledInfos)
        if (s) eng::Destroy(s->object());
    selledInfos.clear();
    soldCurrencies.clear();
    ShowSummary(false);
}

void BuildingSellMarket::ShowSummary(bool on) {
    if (canvas) canvas->object().SetActive(on);
}
