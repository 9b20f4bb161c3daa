#pragma once
// The sell market at the keeper's base. While the keeper stands in its zone, honey leaves his bag
// as a stream of honey balls flying from his collect point to the market's seller, which pays for
// each on arrival; the portions are those of SellStream, shared with the boats dock. A ball still
// flying when the keeper leaves is still paid.
//
// Timing a designer can rely on: the first visit, and the first after every teleport, wait one
// second before the first tick; a plain return starts at once. One tick per sellCooldown at most
// once a frame. The summary panel (the building's canvas) lists the gold earned per grade in this
// visit and is cleared 5 s after the last sale once the keeper has left.
#include <string>
#include <vector>

#include "balance/CatalogueRows.h"
#include "buildings/Building.h"
#include "buildings/SellStream.h"
#include "engine/core/Clock.h"

class HoneySeller;
class SelledInfo;

class BuildingSellMarket : public Building {
  public:
    static constexpr double kClearDelay = 5;  // seconds after the last sale

    eng::Ref<HoneySeller> honeySeller;  // receiving point of the balls
    bool isSelling = false;             // the keeper is in the zone
    float sellTime = 0;                 // warm-up seconds gathered (selling starts above 1)
    float sellCooldown = 0.1f;          // seconds to the next tick
    eng::DateTime clearSoldInfoDate;    // when the summary may be cleared
    std::string selledInfoTemplate = "SelledInfo";
    std::vector<eng::Ref<SelledInfo>> selledInfos;  // one row per grade
    std::vector<CurrencyData> soldCurrencies;       // (grade, gold sum in `price`), first sale first
    eng::Ref<eng::Object> soldInfosParent;
    int honeyCounter = 0;  // ticks since the last honey-carrying ball

    void Start() override;
    void Update() override;
    void Activate(eng::Object& activator) override;
    void DeActivate(eng::Object& deActivator) override;
    void OnDestroy() override;

  private:
    void RecordSale(int currencyLevel, double gold);
    void ClearSummary();
    void ShowSummary(bool on);
    SellStream stream_;
};
