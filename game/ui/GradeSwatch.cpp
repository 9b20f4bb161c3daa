/*
 * Repaints the swatch found through the CurrencyUI on the same object, and only when that line's
 * grade differs from the last one painted.
 */
#include "ui/GradeSwatch.h"

#include "balance/DataManager.h"
#include "engine/ui/Graphic.h"
#include "ui/CurrencyUI.h"
#include "ui/GradeBandSprite.h"

void GradeSwatch::LateUpdate() {
    auto* line = GetComponent<CurrencyUI>();
    eng::Image* swatch = line ? line->image.get() : nullptr;
    if (!swatch || line->currencyLevel == painted_) return;
    painted_ = line->currencyLevel;
    swatch->color = DataManager::Instance().GetColorByCurrencyType(painted_);
    swatch->spriteName = GradeBandSprite(painted_);
}
