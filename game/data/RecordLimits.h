#pragma once
// The ranges the progress record can reach in play. The field table (PlayerDataLayout.cpp) gives
// each stored field its range and the reason for it; a stored record outside them is damaged and
// the store recovers from a backup. The record's own operations refuse changes that would leave
// them, so what the game saves always reads back.
//
// The bounds lie well beyond any real player's progress and low enough that the game's own
// arithmetic on the field (an island change adding one, a price formula raising 2.5 or 1.2 to the
// field's power) stays finite and never overflows.
#include <cstddef>
#include <cstdint>

#include "engine/core/Clock.h"

namespace DataManagement::RecordLimits {

constexpr int32_t kMaxIslands = 1'000'000;       // levelNumber, randomLevelIndex, bee levels
constexpr int32_t kMaxIslandDifficulty = 1'000;  // what an island file may declare
constexpr int32_t kMaxTotalDifficulty = kMaxIslands * kMaxIslandDifficulty;
constexpr int32_t kMaxFlowerTier = 1'000;  // a flower's grade is totalDifficulty + its tier
constexpr int32_t kMaxGrade = kMaxTotalDifficulty + kMaxFlowerTier;
constexpr int32_t kMaxUpgradeLevel = 3'000;                // weaponLevel, beePowerLevel, bagLevel
constexpr int64_t kMaxHirePoints = 1'000'000'000'000'000;  // 10^15
constexpr int32_t kMaxHires = 1'000'000'000;
constexpr float kMaxIncomeMultiplier = 1e6f;
constexpr double kMaxHoney = 1e300;   // per grade
constexpr size_t kMaxGrades = 1'000;  // entries of `currencies`
constexpr size_t kBeeKinds = 3;       // BeeRarity: Common, Rare, Epic
constexpr size_t kMaxBeesPerKind = 1'000;
constexpr size_t kMaxIds = 10'000;           // per-island id lists and respawns
constexpr size_t kBoosterKinds = 2;          // BoosterType: Speed, Power
constexpr int32_t kMaxBoosters = 1'000'000;  // stock of one booster type
constexpr size_t kMaxText = 256;
constexpr double kMaxSeconds = 1e12;  // play time counters (about 32,000 years)
constexpr float kMaxDistance = 1e5f;  // keeper position, metres from the origin
// Time stamps: the calendar DateTime spans, 0001-01-01 (zero, also "never") to the end of 9999.
// The difference of any two such moments fits the tick count, so a span computed from stored
// stamps never overflows.
constexpr int64_t kLastTick = eng::DateTime::kLastTick;

}  // namespace DataManagement::RecordLimits
