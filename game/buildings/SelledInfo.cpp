/*
 * Tints a sign's swatch with its honey grade's colour and writes its text, skipping a widget that
 * is not set.
 */
#include "buildings/SelledInfo.h"

#include "balance/DataManager.h"
#include "engine/ui/Graphic.h"

void SelledInfo::Init(int32_t level) {
    currencyLevel = level;
    if (eng::Image* i = image.get()) i->color = DataManager::Instance().GetColorByCurrencyType(level);
}

void SelledInfo::SetText(const std::string& text) {
    if (eng::Text* t = sellCountText.get()) t->text = text;
}
