#pragma once
// The composition root of the game scene. On creation it stamps the running version into the
// record and saves it, fixes the frame rate and screen sleep, then initialises the eleven managers
// in two passes (every Initialize, then every AfterInit, same order). It also repeats the unused-
// asset unload every 1800 s of game time and, each frame, places its own station panels: in the
// noWorldSpaceUIs mode its two zones (ToolBoxPanels.h) stand where the island's bee hive and bag
// market have theirs, which the base switches off; out of the mode its zones and boxes are off.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class ABVersion;
class BuildingActivator;

class ToolBox : public Singleton<ToolBox> {
  public:
    eng::Ref<eng::Object> WorldDynamic;  // run-time world content (island, tamed bees) goes under it
    eng::Ref<eng::Object> World;         // the static world node
    std::vector<std::shared_ptr<ABVersion>> ABVersions;
    eng::Ref<eng::Object> boxBeeHive, boxTools;
    eng::Ref<BuildingActivator> beehiveActivator, toolsActivator;

    static constexpr double kUnloadInterval = 1800;  // seconds of game time

    void Awake() override;
    void Update() override;

    void InitVersion();
    void RandomABVersion();

    // The managers in their start-up order.
    static std::vector<Manager*> ManagersInOrder();

  private:
    eng::Routine UnloadLoop();
};
