#include "boosters/BoosterKeys.h"

const char* BoosterReportName(BoosterType type) {
    return type == BoosterType::Power ? "superpower" : "superspeed";
}

const char* BoosterPickedKey(BoosterType type) {
    return type == BoosterType::Power ? "HavePickdamage" : "HavePickSpeed";
}
