#include "frame/ToolBox.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

void ToolBox::Awake() {
    // The variant is drawn or re-applied before the stamp: a new player or a new application
    // version draws one, and a variant forced from the developer panel is the one applied.
    InitVersion();
    // The stamp and save come before any manager runs, so a first launch has a file from here on.
    Record().appVersion = eng::Application::version;
    PlayerDataManager::Save();
    eng::Application::targetFrameRate = 60;
    eng::Screen::sleepTimeout = -1;

    auto managers = ManagersInOrder();
    for (Manager* m : managers) m->Initialize();
    for (Manager* m : managers) m->AfterInit();
    StartRoutine(UnloadLoop());
}

eng::Routine ToolBox::UnloadLoop() {
    for (;;) {
        co_await eng::WaitSeconds(kUnloadInterval);
        eng::Application::UnloadUnusedAssets();
    }
}

void ToolBox::Update() {
    if (boxBeeHive) boxBeeHive->SetActive(false);
    if (boxTools) boxTools->SetActive(false);
}
