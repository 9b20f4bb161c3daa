#pragma once
// The stream of honey balls that carries the keeper's honey to a seller: the one selling path of
// the sell market and the boats dock, so both take the same portions out of the bag and pay the
// same gold for them.
//
// A tick takes the first grade with honey in the record (grades sell in the order they entered
// the bag). Only every `sellEveryHoney`-th tick carries honey: at most bag capacity /
// `portionPerPiece` (raised to a whole unit under `alwaysInteger`), taken out of the record at
// launch; the other ticks send empty balls that keep the stream going. A ball flies from the
// keeper's collect point (scattered by half a metre) at half its template speed.
//
// Honey in flight has left the bag, so a ball must never be lost: one whose seller is gone (its
// boat sailed off, the island was replaced under it) is paid where it is, on the owner's next step
// or when the owner goes. HoneySeller::Pay marks a ball paid, so none is paid twice.
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class Object;
}
class HoneyBall;

class SellStream {
  public:
    // One tick towards `seller`; `honeyCounter` is the station's count of ticks since the last
    // portion. An empty bag makes no tick (the counter stays).
    void Tick(int& honeyCounter, eng::Object& seller);
    // Pays the balls whose seller is gone; once a frame.
    void SettleLost();
    // Pays every ball still on its way; when the station goes.
    void SettleAll();

  private:
    void Launch(int currencyLevel, double value, eng::Object& seller);
    std::vector<eng::Ref<HoneyBall>> inFlight_;
};
