#pragma once
// A scene that shows everything the view draws, for as long as the game scene has no camera of
// its own (and for the draw figures): an island with meadow and shore, the sea, flowers whose
// petals are separate parts, bees, the keeper with his honey bag, a station panel in the world and
// a screen interface with Chinese and Latin texts and a button.
struct DemoSceneSize {
    int flowers = 150;
    int bees = 8;
    int honeyBalls = 12;
    float islandRadius = 22.0f;
    bool fpsLabel = false;  // the developer frame-rate line (an immediate-mode label)
};

void BuildDemoScene(const DemoSceneSize& size);
