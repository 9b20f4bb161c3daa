#pragma once
// A small flower world for the flower tests: ten catalogue rows (level i: HP 100 (i + 1), reward
// 10 (i + 1)) whose models, ordinary and bonus, have four pieces of one pack each; a current level;
// the honey ball maker; and a stand-in bee that records what it is told.
#include <string>
#include <vector>

#include "balance/DataManager.h"
#include "bees/HoneyBall.h"
#include "bees/HoneyBallMaker.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ModelKit.h"
#include "flow/LevelManager.h"
#include "tests/support/TestWorld.h"
#include "world/Flower.h"
#include "world/IGatherer.h"
#include "world/ShatteredFlower.h"

namespace flower_testing {

// A model with four pieces, one per pack.
inline void FourPieceModel(eng::Object& root) {
    auto& s = root.AddComponent<ShatteredFlower>();
    for (int i = 0; i < 4; ++i) {
        eng::Object& piece = eng::ModelKit::AddPart(root, "Piece" + std::to_string(i),
                                                    eng::ModelKit::Box(eng::vec3(0.3f), eng::vec4(1.0f)),
                                                    eng::Material::Create(), {float(i) * 0.4f, 1, 0});
        s.objectsToShatter.push_back(&piece);
    }
    s.GenerateShatteredPacks();
}

struct FakeBee : eng::Component, IGatherer {
    eng::Ref<Flower> flower;
    double hpWhenCancelled = -1;
    std::vector<eng::Ref<HoneyBall>> carried;
    void CancelFlower() override {
        if (Flower* f = flower.get()) {
            hpWhenCancelled = f->HP;
            f->ReleaseClaim();
        }
    }
    void AttachHoneyBall(HoneyBall& b) override { carried.push_back(&b); }
    void ResetChangePositionCooldown() override {}
};

class FlowerFixture : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Templates::Register("Model4", FourPieceModel);
        DataManager& dm = DataManager::Instance();
        dm.flowerModelsData.assign(10, FlowerModelData{"Model4", eng::vec4(1, 0.8f, 0.2f, 1), "petal_test"});
        dm.bonusFlowerModelsData.assign(3, FlowerModelData{"Model4", eng::vec4(0.2f, 0.8f, 1, 1), "petal_bonus"});
        dm.flowersData.clear();
        for (int i = 0; i < 10; ++i) dm.flowersData.push_back({100.0 * (i + 1), 10.0 * (i + 1)});
        eng::Object& level = eng::CreateObject("Level");
        LevelManager::Instance().currentLevel = &level.AddComponent<Level>();
        eng::CreateObject("HoneyBalls").AddComponent<HoneyBallMaker>();  // as the game scene has it
    }

    template <class T = Flower>
    T& MakeFlower(int tier = 0, int custom = -1) {
        eng::Object& o = eng::CreateObject("Flower");
        eng::Object& content = eng::CreateObject("Content", &o.transform);
        auto& f = o.AddComponent<T>();
        f.content = &content;
        f.tier = tier;
        f.customIndexForModel = custom;
        Frames(1);  // Start: model and data
        return f;
    }
    ShatteredFlower& Shattered(Flower& f) { return *f.flowerModel->GetComponent<ShatteredFlower>(); }
    std::vector<bool> Activated(Flower& f) {
        std::vector<bool> out;
        for (auto& p : Shattered(f).shatteredPacks) out.push_back(p.isActivated);
        return out;
    }
};

}  // namespace flower_testing
