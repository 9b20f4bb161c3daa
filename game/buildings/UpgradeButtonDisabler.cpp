/*
 * Draws the state of a purchase button on its widgets. Three short calls feed Apply with
 * clickability, badge and colour list, while ShowLock swaps the price objects for the lock. The
 * two parts are independent, so a caller has to set both.
 */
#include "buildings/UpgradeButtonDisabler.h"

#include "balance/Strings.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

void UpgradeButtonDisabler::Start() {
    button = GetComponent<eng::Button>();
}

void UpgradeButtonDisabler::DoEnable() {
    Apply(true, false, enabledColors);
}
void UpgradeButtonDisabler::DoDisable() {
    Apply(true, true, disabledColors);
}
void UpgradeButtonDisabler::ButtonDoDisable() {
    Apply(false, false, disabledColors);
}

void UpgradeButtonDisabler::ShowLock(const char* reason) {
    if (lock) lock->SetActive(reason != nullptr);
    if (lockReason && reason) lockReason->text = Strings::Get(reason);
    for (auto& o : priceObjects)
        if (o) o->SetActive(reason == nullptr);
}

void UpgradeButtonDisabler::Apply(bool clickable, bool badge, const std::vector<eng::vec4>& colors) {
    if (!button) return;
    button->interactable = clickable;
    if (AdvIcon) AdvIcon->SetActive(badge);
    // Stops at the shorter list: with four images and three colours, the fourth image keeps its
    // colour.
    for (size_t i = 0; i < coloredImages.size() && i < colors.size(); ++i)
        if (coloredImages[i]) coloredImages[i]->color = colors[i];
}
