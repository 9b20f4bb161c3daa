#pragma once
// How a number reads in a log line about a refused value: integers exactly, floating values in the
// shortest form that reads back to the same number ("nan", "inf", "1e+308", "0.1").
#include <charconv>
#include <string>
#include <type_traits>

namespace DataManagement {

template <class N>
std::string NumberText(N v) {
    if constexpr (std::is_floating_point_v<N>) {
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return ec == std::errc() ? std::string(buf, end) : std::string("?");
    } else if constexpr (std::is_enum_v<N>) {
        return std::to_string(static_cast<long long>(v));
    } else {
        return std::to_string(v);
    }
}

}  // namespace DataManagement
