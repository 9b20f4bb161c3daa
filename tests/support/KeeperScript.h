#pragma once
// A scripted player for scenarios and benchmarks: walks the keeper with the keyboard axis to the
// nearest living flower, stands there for a while so that he swings, then picks the next one.
#include <algorithm>

#include "engine/core/Input.h"
#include "tests/support/GameScene.h"

namespace island_testing {

class KeeperScript {
  public:
    float standSeconds = 3.0f;

    // Feeds this frame's input; call before each frame.
    void Step(float dt) {
        Player* keeper = Player::Current();
        if (!keeper) return;
        eng::vec3 p = keeper->transform().position();
        Flower* target = target_.get();
        if (!target || !target->isAlive) {
            target_ = Nearest(p);
            target = target_.get();
            standing_ = 0;
        }
        if (!target) {
            eng::Input::SetMoveAxis({0, 0});
            return;
        }
        eng::vec3 to = target->transform().position() - p;
        to.y = 0;
        if (glm::length(to) > 2.0f && standing_ <= 0) {
            eng::Input::SetMoveAxis(glm::normalize(eng::vec2(to.x, to.z)));
            return;
        }
        eng::Input::SetMoveAxis({0, 0});
        standing_ += dt;
        if (standing_ > standSeconds) {
            skipped_ = target;
            target_ = {};
        }
    }

  private:
    Flower* Nearest(eng::vec3 p) const {
        Flower* best = nullptr;
        for (Flower* f : Flowers())
            if (f->isAlive && f != skipped_.get() &&
                (!best || glm::distance(f->transform().position(), p) <
                              glm::distance(best->transform().position(), p)))
                best = f;
        return best;
    }
    eng::Ref<Flower> target_, skipped_;
    float standing_ = 0;
};

}  // namespace island_testing
