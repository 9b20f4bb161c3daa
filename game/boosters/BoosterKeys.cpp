/*
 * Maps a booster kind to its report name and stored "picked" number; kinds other than Power get
 * the speed entries.
 */
#include "boosters/BoosterKeys.h"

const char* BoosterReportName(BoosterType type) {
    return type == BoosterType::Power ? "superpower" : "superspeed";
}

const StoredNumber& BoosterPicked(BoosterType type) {
    return type == BoosterType::Power ? kPowerBoosterPicked : kSpeedBoosterPicked;
}

const char* BoosterPickedKey(BoosterType type) {
    return BoosterPicked(type).key;
}
