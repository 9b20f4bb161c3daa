#pragma once
// A bare keeper for unit tests: Player and controller on one object, a bag with a honey mesh,
// a collect point; no model, no navigation agent.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "player/HoneyBag.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"

class KeeperFixture : public testing_support::TestWorld {
  protected:
    Player* keeper = nullptr;
    PlayerController* controller = nullptr;
    HoneyBag* bag = nullptr;

    void MakeKeeper(eng::vec3 at = eng::vec3(0.0f)) {
        eng::BuildScope build;
        eng::Object& o = eng::CreateObject("Keeper");
        o.transform.localPosition = at;
        keeper = &o.AddComponent<Player>();
        controller = &o.AddComponent<PlayerController>();
        eng::Object& bagObject = eng::CreateObject("Bag", &o.transform);
        bag = &bagObject.AddComponent<HoneyBag>();
        eng::Object& honey =
            eng::ModelKit::AddPart(bagObject, "Honey", eng::ModelKit::Box(eng::vec3(0.3f), eng::vec4(1)),
                                   eng::Material::Create("Honey"));
        bag->honey = &honey;
        keeper->honeyBag = bag;
        eng::Object& collect = eng::CreateObject("CollectPoint", &o.transform);
        collect.transform.localPosition = {0, 1, 0};
        controller->collectPoint = &collect;
    }
};
