#include "frame/ToolBox.h"

#include "balance/SettingsManager.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingHoneyBagMarket.h"
#include "buildings/PlayerBase.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"

void ToolBox::Awake() {
    // The variant is drawn or re-applied before the stamp: a new player or a new application
    // version draws one, and a variant forced from the developer panel is the one applied.
    InitVersion();
    // The stamp and save come before any manager runs, so a first launch has a file from here on.
    Record().appVersion = eng::Application::version;
    PlayerDataManager::Save();
    ApplyFrameRate();  // the player's choice, 60 frames a second for a new player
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

namespace {
// Puts the root's zone where the station's own zone stands (the base switches that one off).
void MoveOnto(const eng::Ref<BuildingActivator>& zone, Building* station) {
    BuildingActivator* own = station ? station->buildingActivator.get() : nullptr;
    if (!zone || !own) return;
    zone->transform().SetPosition(own->transform().position());
    zone->transform().SetRotation(own->transform().rotation());
}
}  // namespace

void ToolBox::Update() {
    bool screenPanels = SettingsManager::Instance().noWorldSpaceUIs;
    // Out of the mode the root's zones are off too: wherever they stand they open nothing.
    for (auto* zone : {beehiveActivator.get(), toolsActivator.get()})
        if (zone) zone->object().SetActive(screenPanels);
    if (!screenPanels) {
        if (boxBeeHive) boxBeeHive->SetActive(false);
        if (boxTools) boxTools->SetActive(false);
        return;
    }
    PlayerBase* base = GameManager::CurrentBase();
    if (!base) return;
    MoveOnto(beehiveActivator, base->buildingBeeHive.get());
    MoveOnto(toolsActivator, base->buildingHoneyBagMarket.get());
}
