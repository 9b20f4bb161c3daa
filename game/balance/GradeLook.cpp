#include "balance/GradeLook.h"

int GradeBands(int32_t currencyLevel) {
    return (currencyLevel % kGradeBandKinds + kGradeBandKinds) % kGradeBandKinds + 1;
}

std::string GradeNumberText(int32_t currencyLevel) {
    return std::to_string(int64_t(currencyLevel) + 1);
}
