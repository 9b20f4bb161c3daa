#pragma once
// Scenery that stands between the camera and the keeper fades: while the line from the camera to
// the keeper passes within `radius` (times the object's scale) of the object's `centre`, and the
// object is nearer the camera than he is, its parts draw with a see-through copy of their
// material; they come back when the line is clear. The copies are shared per material, so faded
// trees still draw together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace eng {
class MeshRenderer;
}

class OccluderFade : public eng::Component {
  public:
    static constexpr float kFadedAlpha = 0.3f;
    eng::vec3 centre{0, 2.0f, 0};  // local
    float radius = 1.6f;           // local

    // Whether the object stands in the way of that view of that point.
    bool Blocks(eng::vec3 camera, eng::vec3 keeper) const;
    bool faded() const { return faded_; }
    void Start() override;
    void LateUpdate() override;

  private:
    void SetFaded(bool on);
    struct Part {
        eng::Ref<eng::MeshRenderer> renderer;
        eng::MaterialPtr own, seeThrough;
    };
    std::vector<Part> parts_;
    bool faded_ = false;
};
