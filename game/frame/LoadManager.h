#pragma once
// The loader of scene 0. A normal build moves straight on to the game scene; a developer build
// shows the developer panel and waits for one of its buttons.
#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class LoadManager : public Singleton<LoadManager> {
  public:
    bool isDebug = false;               // developer build
    eng::Ref<eng::Object> debugCanvas;  // the developer panel

    static constexpr int kGameScene = 1;

    void Awake() override;

    // Developer panel operations.
    void StartGame();
    void ClearData();
    void LoadAB1();
    void LoadAB2();
    void LoadAB3();

  private:
    void LoadVariant(const char* name);
};
