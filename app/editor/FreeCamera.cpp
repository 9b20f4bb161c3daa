#include "app/editor/FreeCamera.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

void FreeCamera::Update(eng::Camera& camera, float dt) {
    const ImGuiIO& io = ImGui::GetIO();
    // The view leaves the move axis at zero while the panel takes the keys.
    eng::vec2 axis = eng::Input::moveAxis();
    float rad = glm::radians(yaw);
    eng::vec3 forward(std::sin(rad), 0, std::cos(rad)), right(std::cos(rad), 0, -std::sin(rad));
    // Faster from farther away, so that crossing the island takes about as long at any height.
    pivot += (right * axis.x + forward * axis.y) * (distance * 0.8f * dt);
    if (!io.WantCaptureMouse) {
        if (io.MouseDown[1]) {
            yaw += io.MouseDelta.x * 0.3f;
            pitch = std::clamp(pitch + io.MouseDelta.y * 0.2f, 15.0f, 89.0f);
        }
        distance = std::clamp(distance * std::pow(0.9f, io.MouseWheel), 6.0f, 250.0f);
    }
    Place(camera);
}

void FreeCamera::Place(eng::Camera& camera) const {
    float y = glm::radians(yaw), p = glm::radians(pitch);
    eng::vec3 back(-std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p));
    eng::Transform& t = camera.object().transform;
    t.SetPosition(pivot + back * distance);
    t.LookAt(pivot);
}
