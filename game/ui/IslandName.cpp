/*
 * Keeps the island pill's text and its row up to date: Update rewrites the text when the record or
 * language differs from what was last shown, and LateUpdate picks the row by the room left.
 */
#include "ui/IslandName.h"

#include "data/PlayerDataManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Object.h"

std::string IslandName::Of(bool bonus, int levelNumber) {
    // Level numbers count from zero: level 2 reads as 3.
    return bonus ? Strings::Get("island.bonus") : Strings::Format("island.name", {std::to_string(levelNumber + 1)});
}

void IslandName::Update() {
    eng::Text* t = textUI.get();
    if (!t) return;
    const PlayerDataManager& r = Record();
    // An empty text is written even when the remembered values match.
    if (r.levelNumber == shownLevel_ && r.isBonusLevel == shownBonus_ && Strings::language() == shownLanguage_ &&
        !t->text.empty())
        return;
    shownLevel_ = r.levelNumber;
    shownBonus_ = r.isBonusLevel;
    shownLanguage_ = Strings::language();
    t->text = Of(r.isBonusLevel, r.levelNumber);
}

void IslandName::LateUpdate() {
    auto* r = GetComponent<eng::RectTransform>();
    eng::RectTransform* gold = besideOf.get();
    eng::RectTransform* row = r ? r->parentRect() : nullptr;
    if (!gold || !row) return;
    // Both pinned at the top: the gold counter from the left edge, the pill about the centre.
    const float goldRight = gold->anchoredPosition.x + gold->sizeDelta.x;
    // A row 1000 wide and a pill of 300 give 350.
    const float left = row->rect().width / 2 - r->sizeDelta.x / 2;
    r->anchoredPosition.y = left >= goldRight + 4 ? wideRowY : narrowRowY;
}
