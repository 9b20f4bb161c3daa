#pragma once
// How a number reads in a log line about a refused value: integers exactly, floating values in the
// shortest form that reads back to the same number ("nan", "inf", "1e+308", "0.1").
#include <string>
#include <type_traits>

#include "engine/core/FloatText.h"

namespace DataManagement {

template <class N>
std::string NumberText(N v) {
    if constexpr (std::is_floating_point_v<N>) {
        return eng::ShortestText(v);
    } else if constexpr (std::is_enum_v<N>) {
        return std::to_string(static_cast<long long>(v));
    } else {
        return std::to_string(v);
    }
}

}  // namespace DataManagement
