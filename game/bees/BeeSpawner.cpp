/*
 * Makes a bee from its rarity's template under the dynamic node and runs Init on it, so the caller
 * receives a bee with power, size and material set, or null when the template yields none.
 */
#include "bees/BeeSpawner.h"

#include "balance/DataManager.h"
#include "bees/Bee.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "island/WorldDynamicNode.h"

Bee* SpawnBeeObject(IKeeper& keeper, BeeRarity beeType, eng::vec3 position, int level) {
    const std::string& name = DataManager::Instance().GetBeeDataByType(beeType).beeTemplate;
    eng::Object* o = eng::Instantiate(name, position, eng::Identity(), WorldDynamicNode::Parent());
    Bee* bee = o ? o->GetComponent<Bee>() : nullptr;
    if (!bee) {
        eng::Log::Error("bee template " + name + " makes no bee");
        // An object without a Bee must not stay behind in the world.
        if (o) eng::DestroyImmediate(*o);
        return nullptr;
    }
    bee->Init(keeper, beeType, level);
    return bee;
}
