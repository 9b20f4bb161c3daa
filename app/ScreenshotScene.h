#pragma once
// Scripted scenes for the screenshot set (scripts/screenshots): each puts the running game into
// one state a player meets, a few frames after start, so that the window can be photographed at
// every screen size from a fresh data folder:
//   first     the first frame of a new player        swing     the keeper at a flower
//   fullbag   a full bag out among the flowers        hive, bagmarket, sell, changer   a station open
//   rewarded  the rewarded advertisement stand-in     offline   the offline income offer
//   island    the third island                        bonus     a bonus island as it starts
//   settings  the settings panel open        grades    pieces of four grades on the ground
//   boosters  the Tools panel with boosters in the HUD
//   wildhive  a wild hive's panel             wildused  the same hive merged: no panel
//   wildhivemodel  the wild hive from outside its zone (the model itself in view)
//   guide-... one step of the first-time guide each (app/GuideScenes.h)
//   swarm     the keeper and his bees at a bonus flower    upgrade   the hive with gold to spend
//   dock      the boats dock taking honey                  chest     a chest bursting open
//   palette   a later island's colours
// With `capture` (--capture) the advertisement stand-ins and the AD tags are hidden each frame,
// for the pictures of a shop page.
#include <string>
#include <vector>

class Flower;

const std::vector<std::string>& ScreenshotSceneNames();
// Puts the keeper in front of a flower in the thickest part of the field near the base, where he
// swings at once among others; that flower, or null without a keeper or a flower in reach.
Flower* ToThickOfTheField();
// Called once a frame before the game's frame; `frame` counts from 0.
void ScreenshotSceneStep(const std::string& scene, int frame, bool capture = false);
