#pragma once
// The developer cheats of the game scene. The panel's opening button shows only in developer
// builds (the record's debugMode when the manager is created); the operations are bound to the
// panel's buttons (platform/CheatsPanel.h) and to the desktop's developer window.
//
// What a developer can rely on:
// - SetSpeed4 / SetSpeed1 set the keeper's walking speed to 60 / 15 (a booster that ends later
//   puts back the tuning's speed).
// - AddGold calls ChangeGold(gold * 2 + 1000): from 0 gold gives 1000, from 500 gives 2500.
// - NextLevel raises NextLevelButton.clicked as the changer's gold button would, without paying,
//   so the game manager completes the island and the changer shows itself used.
// - ResetGame is the game's progress reset (frame/ProgressReset.h), a save of the record
//   included.
// - ToggleShadows switches the scene's shadow distance between 0 and 100, starting from on.
#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class CheatsManager : public Singleton<CheatsManager> {
  public:
    static constexpr float kFastSpeed = 60, kNormalSpeed = 15;
    static constexpr float kShadowDistance = 100;

    eng::Ref<eng::Object> cheatsBox;    // the cheat panel
    eng::Ref<eng::Object> cheatButton;  // the button that opens it
    bool shadowsOn = true;

    void Awake() override;

    void ShowCheats();
    void HideCheats();
    void SetSpeed4();
    void SetSpeed1();
    void AddGold();
    void NextLevel();
    void ResetGame();
    void ToggleShadows();

  private:
    void SetKeeperSpeed(float speed);
};
