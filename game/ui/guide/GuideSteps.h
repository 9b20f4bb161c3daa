#pragma once
// The first-time guide's steps and what the game remembers of them, in the preference store.
//
// Each step is one short hint in both string tables ("guide.<id>") and is shown to a player until
// he has learnt it; learning it stores "guide.<id>" = 1 and flushes the store at once, so a hint
// learnt stays learnt after a restart, a crash included. A step is learnt when the player does
// what it asks, whether or not its hint was ever on screen; a notice (a hint that asks nothing)
// is learnt once it has been read for Guide::kNoticeSeconds.
//
// What a designer can rely on:
// - kGuideSteps is the order of precedence: of the steps not learnt whose moment has come, the
//   first one shows. The loop's steps are listed in the order a new player meets them, the
//   notices about what just happened before them, so a notice interrupts a hint and the hint
//   comes back after it.
// - The guide switch ("guideOn", on for a new player) hides every step that follows it; "Too
//   tough" is about the flower in front of the keeper, not a lesson, and shows with the guide off
//   too.
// - ForgetAll (the settings' "show hints again") makes every step new again and switches the
//   guide on.
// - A player who arrives at this version with progress made is not taught what his record shows
//   he knows: the first start that finds the guide's start mark absent counts the steps behind him
//   as learnt (AdoptProgress). A new player's record shows nothing, so he learns every step.
#include <cstddef>

#include "data/PlayerSettings.h"

enum class GuideStep {
    TooTough,  // the keeper hits a flower that takes him more than Guide::kToughSwings swings
    Grades,    // a second honey grade came into the bag: what tells grades apart
    Walk,      // drag to walk
    Harvest,   // stand still among the flowers and the keeper swings by himself
    Bag,       // the first honey came in: it fills the bag
    Sell,      // the bag is full: to the market
    Hire,      // gold enough to hire a bee: to the hive
    Tame,      // a wild bee nearby: walk into it
    Island,    // the next island is affordable: to the island changer
};

struct GuideStepInfo {
    GuideStep step;
    const char* id;      // "guide.<id>" is its preference key and its text's key
    bool notice;         // read, not done: learnt after it has shown for Guide::kNoticeSeconds
    bool followsSwitch;  // hidden while the guide is switched off
    bool edgeArrow;      // a target off screen gets an arrow at the screen's edge pointing to it
    bool loop;           // a step of the harvest loop: doing it shows the loop's steps before it are known
};

// In order of precedence (see above). The sell step leaves the way to the market off screen to
// the full-bag arrow beside the keeper (ui/SellArrow.h).
inline constexpr GuideStepInfo kGuideSteps[] = {
    {GuideStep::TooTough, "tooTough", true, false, false, false},
    {GuideStep::Grades, "grades", true, true, false, false},
    {GuideStep::Walk, "walk", false, true, true, true},
    {GuideStep::Harvest, "harvest", false, true, true, true},
    {GuideStep::Bag, "bag", true, true, false, true},
    {GuideStep::Sell, "sell", false, true, false, true},
    {GuideStep::Hire, "hire", false, true, true, false},
    {GuideStep::Tame, "tame", false, true, true, false},
    {GuideStep::Island, "island", false, true, true, false},
};
inline constexpr size_t kGuideStepCount = sizeof(kGuideSteps) / sizeof(kGuideSteps[0]);

inline constexpr SettingSwitch kGuideSetting{"guideOn", true};
// Set at the guide's first start on this installation (see AdoptProgress).
inline constexpr StoredNumber kGuideStarted{"guide.started", 0};

const GuideStepInfo& InfoOf(GuideStep step);
// "guide.<id>": the step's preference key and its text's key.
const char* GuideKey(GuideStep step);
bool Learnt(GuideStep step);
void MarkLearnt(GuideStep step);
void ForgetAll();
// At the guide's first start on this installation, marks the steps learnt that the record shows
// are behind the player; later starts change nothing.
void AdoptProgress();
