#pragma once
// Limits of stored fields: the values of a field's type that the game can reach (see Limit in
// StoredForm.h). Each returns an empty text for a value inside the limit, else one line naming the
// value and the limit, which the store logs with the field's name when it refuses a record.
#include <cmath>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/NumberText.h"
#include "data/StoredForm.h"
#include "engine/core/Clock.h"

namespace DataManagement {

// lo <= v <= hi; a floating value must also be finite.
template <class N>
Limit<N> Between(N lo, N hi) {
    return [lo, hi](const N& v) -> std::string {
        if constexpr (std::is_floating_point_v<N>)
            if (!std::isfinite(v)) return NumberText(v) + " is not a finite number";
        if (v < lo || v > hi)
            return NumberText(v) + " is outside " + NumberText(lo) + " ... " + NumberText(hi);
        return {};
    };
}

// 0 < v <= hi, finite.
inline Limit<double> Positive(double hi) {
    return [hi](const double& v) -> std::string {
        if (!std::isfinite(v)) return NumberText(v) + " is not a finite number";
        if (v <= 0 || v > hi) return NumberText(v) + " is outside 0 (excluded) ... " + NumberText(hi);
        return {};
    };
}

// first <= v <= last, for time stamps.
inline Limit<eng::DateTime> Within(eng::DateTime first, eng::DateTime last) {
    return [first, last](const eng::DateTime& v) -> std::string {
        if (v < first || v > last)
            return std::to_string(v.ticks) + " ticks is outside " + std::to_string(first.ticks) + " ... " +
                   std::to_string(last.ticks);
        return {};
    };
}

inline Limit<std::string> AtMostChars(size_t n) {
    return [n](const std::string& v) -> std::string {
        if (v.size() > n) return std::to_string(v.size()) + " characters, more than " + std::to_string(n);
        return {};
    };
}

// At most n entries, each inside `each` (records in the list are checked by their own table).
template <class E>
Limit<std::vector<E>> AtMostEntries(size_t n, Limit<E> each = {}) {
    return [n, each](const std::vector<E>& v) -> std::string {
        if (v.size() > n) return std::to_string(v.size()) + " entries, more than " + std::to_string(n);
        if (each)
            for (size_t i = 0; i < v.size(); ++i)
                if (std::string why = each(v[i]); !why.empty())
                    return "entry " + std::to_string(i) + ": " + why;
        return {};
    };
}

// At most n entries, no two with the same `key` (one entry per grade, per rarity, per type).
template <class E, class K>
Limit<std::vector<E>> OnePer(K E::*key, std::string keyName, size_t n) {
    return [key, keyName, n](const std::vector<E>& v) -> std::string {
        if (v.size() > n) return std::to_string(v.size()) + " entries, more than " + std::to_string(n);
        std::set<K> seen;
        for (size_t i = 0; i < v.size(); ++i)
            if (!seen.insert(v[i].*key).second)
                return "entry " + std::to_string(i) + " repeats " + keyName + " " + NumberText(v[i].*key);
        return {};
    };
}

}  // namespace DataManagement
