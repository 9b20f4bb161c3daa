/*
 * Shows a failed save's reason for kShowSeconds: the event handler calls Show, which fills and
 * reveals the line, and Update counts left_ down and hides it.
 */
#include "ui/SaveFailedNotice.h"

#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "ui/LocalizedText.h"

void SaveFailedNotice::Start() {
    PlayerDataManager::saveFailed.Add(*this, [this](const std::string& reason) { Show(reason); });
    if (eng::Text* t = text.get()) t->object().SetActive(false);
}

void SaveFailedNotice::Show(const std::string& reason) {
    // A failure while the line is up restarts the full 8 seconds instead of adding to what is
    // left.
    left_ = kShowSeconds;
    if (eng::Text* t = text.get()) {
        Localize(*t, "save.failed", {reason});
        t->object().SetActive(true);
    }
}

void SaveFailedNotice::Update() {
    if (left_ <= 0) return;
    // Real time: the message stays readable even while the game is paused or sped up.
    left_ -= eng::Time::unscaledDeltaTime;
    if (left_ <= 0)
        if (eng::Text* t = text.get()) t->object().SetActive(false);
}
