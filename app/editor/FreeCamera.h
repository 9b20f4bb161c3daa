#pragma once
// The editor's camera: it circles and looks down at a point of the island. The move keys (WASD,
// arrows) slide that point over the ground, the right mouse button held turns around it and the
// wheel comes closer or goes farther. Keys and mouse the editor's panel is using do not move it.
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

class FreeCamera {
  public:
    eng::vec3 pivot{0.0f};
    float yaw = 0;       // degrees about the up axis; 0 looks along +z
    float pitch = 55;    // degrees down from level
    float distance = 70; // metres from the pivot

    // Reads this frame's input and places the camera.
    void Update(eng::Camera& camera, float dt);
    void Place(eng::Camera& camera) const;
};
