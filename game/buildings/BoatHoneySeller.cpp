/*
 * Adds the honey amount of each ball, not its gold, to the boat's load.
 */
#include "buildings/BoatHoneySeller.h"

#include "bees/HoneyBall.h"
#include "buildings/SellBoat.h"

void BoatHoneySeller::Received(const HoneyBall& ball) {
    if (SellBoat* boat = sellBoat.get()) boat->currentSoldAmount += ball.value;
}
