#pragma once
// The boats dock and its boats, built in code:
//   "BoatsDock": a wooden jetty run out from the beach (the place looks out to sea), a stack of
//   honey crates at its land end, the activation zone on the beach where the keeper stands, the
//   first boat moored at the jetty's head, and the spawn and exit points out at sea on either
//   side, so boats sail in from one side and out to the other;
//   "SellBoat": a small sailing boat with a cabin and two glass tanks whose honey shows the load.
// The places on the shipped islands keep the boats' way clear of land (tests/game/buildings).
namespace eng {
class Object;
}

namespace stations {

void BuildBoatsDock(eng::Object& root);
void BuildSellBoat(eng::Object& root);

}  // namespace stations
