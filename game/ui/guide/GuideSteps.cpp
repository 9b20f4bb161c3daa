/*
 * Stores each step's learnt state as an integer preference under a key built from the step table.
 * A missing key reads as not learnt, which is why forgetting can simply delete keys. AdoptProgress
 * fills in the same keys from the player's record, once per installation.
 */
#include "ui/guide/GuideSteps.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "data/PlayerDataManager.h"
#include "engine/core/Prefs.h"

namespace {
// Built on first use and kept until the program ends, so the pointers GuideKey hands out stay
// valid.
const std::array<std::string, kGuideStepCount>& Keys() {
    static const std::array<std::string, kGuideStepCount> keys = [] {
        std::array<std::string, kGuideStepCount> k;
        for (size_t i = 0; i < kGuideStepCount; ++i) k[i] = std::string("guide.") + kGuideSteps[i].id;
        return k;
    }();
    return keys;
}

size_t IndexOf(GuideStep step) {
    for (size_t i = 0; i < kGuideStepCount; ++i)
        if (kGuideSteps[i].step == step) return i;
    return 0;  // every step is in the table
}
}  // namespace

const GuideStepInfo& InfoOf(GuideStep step) {
    return kGuideSteps[IndexOf(step)];
}

const char* GuideKey(GuideStep step) {
    return Keys()[IndexOf(step)].c_str();
}

bool Learnt(GuideStep step) {
    return eng::Prefs::GetInt(GuideKey(step), 0) == 1;
}

void MarkLearnt(GuideStep step) {
    // Spares the store a flush when a known step is reported again.
    if (Learnt(step)) return;
    eng::Prefs::SetInt(GuideKey(step), 1);
    eng::Prefs::Save();
}

void ForgetAll() {
    for (const GuideStepInfo& s : kGuideSteps) eng::Prefs::DeleteKey(GuideKey(s.step));
    kGuideSetting.Store(true);  // flushes the forgetting too
}

void AdoptProgress() {
    if (kGuideStarted.Get() == 1) return;
    kGuideStarted.Store(1);
    const PlayerDataManager& r = Record();
    size_t bees = 0;
    for (const BeesData& kind : r.bees) bees += kind.levels.size();
    auto learnt = [](std::initializer_list<GuideStep> steps) {
        // Written without MarkLearnt, so the whole adoption needs a single Save at the end.
        for (GuideStep s : steps) eng::Prefs::SetInt(GuideKey(s), 1);
    };
    using S = GuideStep;
    if (r.levelNumber > 0)
        learnt({S::Grades, S::Walk, S::Harvest, S::Bag, S::Sell, S::Hire, S::Tame, S::Island});
    if (r.hiredBeesCount > 0) learnt({S::Walk, S::Harvest, S::Bag, S::Sell, S::Hire});
    // More bees than were hired means at least one was tamed: 3 owned with 2 hired counts. The
    // clamp matters because a negative count cast to size_t would become huge.
    if (bees > size_t(std::max(r.hiredBeesCount, 0))) learnt({S::Walk, S::Tame});
    if (r.totalGoldEarned > 0) learnt({S::Walk, S::Harvest, S::Bag, S::Sell});
    if (kHaveCollectedHoney.Get() == 1) learnt({S::Walk, S::Harvest});
    eng::Prefs::Save();
}
