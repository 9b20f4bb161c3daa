#pragma once
// The two scenes of the game: 0 the loader, 1 the game scene. Registered once at start-up; the
// front end then loads scene 0.
struct GameSceneOptions {
    bool developer = false;  // the loader's developer build flag
};

void RegisterGameScenes(const GameSceneOptions& options);
