/*
 * Keeps the box in step with the record by listening to events instead of checking each frame. A
 * use or a new booster leads to a full recount, and an activation switches on the kind's
 * countdown, which later hides itself. Start also reads the record directly, because events raised
 * before it subscribed are lost to it.
 */
#include "boosters/BoostersBox.h"

#include "boosters/BoosterKeys.h"
#include "boosters/BoostersController.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

void BoostersBox::Start() {
    BoostersController::boosterUsed.Add(*this, [this](BoosterType) { CheckBoostersCount(); });
    BoostersController::boosterActivated.Add(*this, [this](BoosterType t) { ShowTimer(t); });
    PlayerDataManager::boosterAdded.Add(*this, [this](BoosterType t) { MarkPicked(t); });
    CheckBoostersCount();
    // A booster resumed after a restart may have been announced before this box subscribed: the
    // record's end times say what runs now, whichever of the two started first.
    for (BoosterType t : {BoosterType::Speed, BoosterType::Power})
        if (BoosterData* data = Record().GetBooster(t);
            data && data->estimatedTime.SecondsSince(eng::Clock::UtcNow()) > 0)
            ShowTimer(t);
}

void BoostersBox::ShowTimer(BoosterType type) {
    BoosterTimer* timer = (type == BoosterType::Power ? attackTimer : speedTimer).get();
    if (timer) timer->object().SetActive(true);
}

void BoostersBox::MarkPicked(BoosterType type) {
    // Must come before the recount, which reads the same number to decide whether the section
    // shows.
    BoosterPicked(type).Store(1);
    CheckBoostersCount();
}

// Redraws both kinds from stored values alone, so repeated calls do no harm. With a count of 0 the
// button shows RVIcon, with 1 or more UseText.
void BoostersBox::CheckBoostersCount() {
    struct Section {
        BoosterType type;
        eng::Ref<UseBoosterButton>& button;
        eng::Ref<eng::Object>& content;
        eng::Ref<eng::Text>& countText;
    };
    for (const Section& s :
         {Section{BoosterType::Speed, speedButton, contentSpeedBooster, speedBoostersCountText},
          Section{BoosterType::Power, attackButton, contentAttackBooster, attackBoostersCountText}}) {
        int count = Record().GetBoosterCount(s.type);
        if (UseBoosterButton* b = s.button.get()) {
            if (eng::Object* use = b->UseText.get()) use->SetActive(count > 0);
            if (eng::Object* rv = b->RVIcon.get()) rv->SetActive(count <= 0);
        }
        // Asks whether one was ever received, not whether one is left: a used-up kind keeps its
        // section and reads "0".
        bool picked = BoosterPicked(s.type).Get() == 1;
        if (eng::Object* c = s.content.get()) c->SetActive(picked);
        if (picked)
            if (eng::Text* t = s.countText.get()) t->text = std::to_string(count);
    }
}
