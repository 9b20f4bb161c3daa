/*
 * Turns the object's motion into a decaying swing for the liquid shader. Each frame fades the
 * stored amplitude, writes the swing, then measures the motion, so a push shows from the next
 * frame on.
 */
#include "ui/motion/Wobble.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void Wobble::Start() {
    liquidRenderer = GetComponent<eng::MeshRenderer>();
    lastPosition = transform().position();
    lastRotation = transform().eulerAngles();
}

void Wobble::Update() {
    float dt = eng::Time::deltaTime;
    // Also protects the division by dt below.
    if (dt <= 0) return;
    time += dt;
    // Capped at 1 so a long frame empties the amplitude instead of flipping its sign.
    float settle = std::min(dt * Recovery, 1.0f);
    wobbleAmountToAddX += (0 - wobbleAmountToAddX) * settle;
    wobbleAmountToAddZ += (0 - wobbleAmountToAddZ) * settle;
    pulse = 2 * glm::pi<float>() * WobbleSpeed;
    wobbleAmountX = wobbleAmountToAddX * std::cos(pulse * time);
    wobbleAmountZ = wobbleAmountToAddZ * std::sin(pulse * time);
    if (eng::MeshRenderer* r = liquidRenderer.get()) {
        eng::Material& m = r->material();
        m.SetFloat(kWobbleX, wobbleAmountX);
        m.SetFloat(kWobbleZ, wobbleAmountZ);
    }
    eng::vec3 position = transform().position();
    eng::vec3 euler = transform().eulerAngles();
    // Previous minus current: the push points against the motion.
    velocity = (lastPosition - position) * powerMultiplier / dt;
    angularVelocity = euler - lastRotation;
    // The push saturates once the bracket reaches 1: by default, 10 units per second sideways
    // without turning gives 10 * 0.1 = 1, hence 0.03.
    wobbleAmountToAddX +=
        std::clamp((velocity.x + angularVelocity.z * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);
    wobbleAmountToAddZ +=
        std::clamp((velocity.z + angularVelocity.x * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);
    lastPosition = position;
    lastRotation = euler;
}
