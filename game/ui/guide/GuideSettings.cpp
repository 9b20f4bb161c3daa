/*
 * Keeps the guide's switch in step in three places: the member on_, the stored setting and the
 * pair of on/off objects. Every change made here runs through setGuideOn, from the stored value
 * read in Awake to the taps on the buttons.
 */
#include "ui/guide/GuideSettings.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/guide/GuideSteps.h"

void GuideSettings::Awake() {
    setGuideOn(kGuideSetting.PanelValue());
    auto bind = [this](const eng::Ref<eng::Button>& button, void (GuideSettings::*op)()) {
        if (eng::Button* b = button.get()) b->onClick.Add(*this, [this, op] { (this->*op)(); });
    };
    bind(openButton, &GuideSettings::Open);
    bind(closeButton, &GuideSettings::Close);
    bind(guideSwitch, &GuideSettings::SwitchTapped);
    bind(again, &GuideSettings::AgainTapped);
    Close();
}

void GuideSettings::Open() {
    if (eng::Text* t = message.get()) t->object().SetActive(false);  // a fresh look
    object().SetActive(true);
}

void GuideSettings::Close() {
    object().SetActive(false);
}

void GuideSettings::setGuideOn(bool on) {
    on_ = on;
    kGuideSetting.Store(on);
    if (guideOngo) guideOngo->SetActive(on);
    if (guideOffgo) guideOffgo->SetActive(!on);
}

void GuideSettings::SwitchTapped() {
    setGuideOn(!on_);
}

void GuideSettings::AgainTapped() {
    ForgetAll();
    // ForgetAll has already stored the switch as on, but only this call updates on_ and the two
    // objects.
    setGuideOn(true);
    if (eng::Text* t = message.get()) t->object().SetActive(true);
    // Raised last, so a listener that reads the store finds the steps already forgotten.
    hintsAgain.Invoke();
}
