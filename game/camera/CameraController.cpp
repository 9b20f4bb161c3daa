/*
 * Follows a target object with a smoothed camera position. Base and dock events switch the target
 * between the keeper and fixed view points, and building events can freeze the movement.
 * LateUpdate moves the camera a share of the remaining way each frame, while RefreshCamera jumps
 * to the target at once.
 */
#include "camera/CameraController.h"

#include <algorithm>

#include "buildings/Building.h"
#include "buildings/BuildingSellBoatsDock.h"
#include "buildings/PlayerBase.h"
#include "data/GameTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "player/Player.h"

void CameraController::Awake() {
    currentSmooth = smooth;
    if (!player) player = target;
    Player::positionLoaded.Add(*this, [this](Player&) { RefreshCamera(); });
    PlayerBase::baseEntered.Add(*this, [this](PlayerBase& base) {
        isBaseEntered = true;
        target = base.cameraViewPoint;
    });
    PlayerBase::baseExit.Add(*this, [this] {
        isBaseEntered = false;
        target = player;
    });
    // The dock lies at the shore below the keeper; looking out over its berth keeps the boats in
    // sight while they come, fill and go.
    BuildingSellBoatsDock::keeperArrived.Add(*this, [this](BuildingSellBoatsDock& dock) {
        if (dock.cameraViewPoint) target = dock.cameraViewPoint;
    });
    BuildingSellBoatsDock::keeperLeft.Add(*this, [this](BuildingSellBoatsDock& dock) {
        // Gives the view back only if it is still this dock's, so a base entered in the meantime
        // keeps its own view point.
        if (target == dock.cameraViewPoint) target = player;
    });
    if (isFreezeOnBuildingActivated) {
        Building::activated.Add(*this, [this](Building&) { isFreezed = true; });
        Building::deActivated.Add(*this, [this](Building&) { isFreezed = false; });
    }
}

void CameraController::OnBoosterActivated(int type) {
    if (type == int(BoosterType::Speed)) currentSmooth = 2 * smooth;
}

void CameraController::OnBoosterDeactivated(int type) {
    if (type == int(BoosterType::Speed)) currentSmooth = smooth;
}

void CameraController::LateUpdate() {
    eng::Object* t = target.get();
    if (!t || isFreezed) return;
    eng::vec3 tp = t->transform.position();
    // The height comes from the offset alone, so the camera does not rise or fall with the target.
    eng::vec3 desired(tp.x + offset.x, offset.y, tp.z + offset.z);
    // The clamp keeps a long frame from overshooting: a smoothing of 5 over 0.3 seconds gives 1.5,
    // cut to 1, which lands exactly on the goal.
    float k = std::clamp(GetCurrentSmooth() * eng::Time::deltaTime, 0.0f, 1.0f);
    eng::vec3 p = transform().position();
    transform().SetPosition(p + (desired - p) * k);
}

void CameraController::RefreshCamera() {
    if (eng::Object* t = target.get()) transform().SetPosition(t->transform.position() + offset);
}
