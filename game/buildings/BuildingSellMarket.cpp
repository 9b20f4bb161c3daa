/*
 * Drains the keeper's bag through the sell stream while he stands in the zone, and keeps a tally
 * per grade of what the seller paid. The two halves meet only at the seller: Update sends balls
 * towards it, and its currencySold event comes back later through RecordSale, possibly after the
 * keeper has left. soldCurrencies is the tally and selledInfos its rows on the panel; ClearSummary
 * empties both together.
 */
#include "buildings/BuildingSellMarket.h"

#include "balance/GameExtensions.h"
#include "balance/SettingsManager.h"
#include "buildings/HoneySeller.h"
#include "buildings/PanelElement.h"
#include "buildings/SelledInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"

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
    // Exactly 1 is enough for a return to skip the warm-up: the next selling frame adds its dt
    // first, and 1.016 already passes the `<= 1` test.
    sellTime = 1;
    isSelling = false;
    Building::DeActivate(deActivator);
    ShowSummary(false);
}

void BuildingSellMarket::OnDestroy() {
    stream_.SettleAll();
}

void BuildingSellMarket::Update() {
    // Replaces the base step: the summary panel is switched, not animated.
    stream_.SettleLost();
    if (isSelling) {
        float dt = eng::Time::deltaTime;
        sellTime += dt;
        if (sellTime <= 1) return;
        // Reached only after the warm-up, so the cooldown stands still until then and while the
        // keeper is away.
        sellCooldown -= dt;
        if (sellCooldown > 0) return;
        sellCooldown = SettingsManager::Instance().sellCooldown;  // the overshoot is dropped
        if (honeySeller) stream_.Tick(honeyCounter, honeySeller->object());
    } else if (!soldCurrencies.empty() && clearSoldInfoDate < eng::Clock::UtcNow()) {
        ClearSummary();
    }
}

void BuildingSellMarket::RecordSale(int currencyLevel, double gold) {
    // A ball landing after the keeper left reopens the panel that DeActivate hid, and moves the
    // clearing five seconds on from this sale.
    clearSoldInfoDate = eng::Clock::UtcNow().AddSeconds(kClearDelay);
    ShowSummary(true);
    CurrencyData* entry = nullptr;
    for (auto& c : soldCurrencies)
        if (c.currencyLevel == currencyLevel) entry = &c;
    if (!entry) {
        soldCurrencies.push_back({});
        // Taken after push_back, which may move the elements.
        entry = &soldCurrencies.back();
        entry->currencyLevel = currencyLevel;
    }
    entry->price += gold;

    // Walks all grades, not just the one sold, so a row that could not be built earlier is tried
    // again at the next sale.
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
            // Added only after placement, so size() above counted the earlier rows: with two
            // present and a height of 40, the third moves down by 80.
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
