#include "flow/GameManager.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Time.h"

void GameManager::Initialize() { currentMinute = static_cast<int64_t>(Record().totalPlayTime / 60.0); }

void GameManager::Update() {
    auto& r = Record();
    r.totalPlayTime += static_cast<double>(eng::Time::deltaTime);
    int64_t minute = static_cast<int64_t>(r.totalPlayTime) / 60;
    if (currentMinute < minute) {
        currentMinute = minute;
        newMinuteInGame.Invoke(minute);
    }
}
