#pragma once
// Scripted scenes of the first-time guide, one per step, for the guide's screenshot strip
// (scripts/guide-strip): each puts a new player's game where that step's hint shows, marking
// the steps before it learnt as a player who got there would have them.
//   guide-walk  guide-harvest  guide-bag  guide-sell  guide-hire  guide-tame  guide-island
//   guide-grades  guide-tough
#include <string>
#include <vector>

const std::vector<std::string>& GuideSceneNames();
// Called once a frame before the game's frame; `frame` counts from 0; other scenes are ignored.
void GuideSceneStep(const std::string& scene, int frame);
