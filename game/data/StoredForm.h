#pragma once
// How stored values look, and the field tables that stand in for reflection.
//
// Every stored value is a nlohmann::json tree that is written as MessagePack. Each C++ type that
// can be stored has a Codec<T>: its type descriptor (the name written next to a field, such as
// "int32" or "List<Currency>"), Write (value to tree) and Read (tree to value). Read accepts only
// a tree of exactly the right shape: a double field takes only a floating-point number, an int32
// field only an integer in range, an enum only one of its members, a record only a map holding all
// of its fields. Anything else is "a value of the wrong type" and is refused, never guessed at.
// Read may say why in `why` (nested records and lists name the field and the entry that failed).
//
// A field may also carry a Limit (FieldLimits.h): the values of its type that the game can reach.
// A stored value outside it is refused like a value of the wrong type, so a record read back
// never holds NaN gold or an island number that overflows on the next island change.
//
// A record type lists its fields once, in declaration order, in a FieldTable found through
// Layout(Tag<T>) (declared next to the record; see PlayerDataLayout.h). The table is what the
// field store, the line save and the stored-data behaviour walk instead of run-time reflection.
// This header pulls in nlohmann::json: include it only from .cpp files and tests.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/GameTypes.h"
#include "engine/core/Clock.h"

namespace DataManagement {

using Json = nlohmann::json;

template <class T>
struct Tag {};

// Marks a field as stored data (StoredDataBehavior hands out only marked fields). The text is the
// designer's note; nothing reads it.
struct StoredDataAttribute {
    std::string text;
};

// What a field of type M may hold beyond its type: an empty text for a value inside the limit,
// otherwise a line naming the value and the limit ("nan is not a finite number"). An empty Limit
// lets every value of the type through.
template <class M>
using Limit = std::function<std::string(const M&)>;

// One field of a record: its name, its type descriptor, and how to read, write and empty it.
template <class T>
struct FieldSpec {
    std::string name;
    std::string type;
    Json (*get)(const T&);
    // False: the value does not fit the field's type or its limit (`why`, when given, may say
    // which); the field is then left as it was.
    std::function<bool(T&, const Json&, std::string* why)> set;
    void (*reset)(T&);                          // the type's empty value (zero, false, empty text or list)
    std::optional<StoredDataAttribute> marker;  // set on fields marked as stored data
};

template <class T>
struct FieldTable {
    std::string typeName;  // descriptor of the record type: its namespace-qualified name, "." between parts
    std::vector<FieldSpec<T>> fields;

    const FieldSpec<T>* Find(const std::string& name) const {
        for (auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
};

template <class T>
struct Codec;

template <class T>
concept HasLayout = requires {
    Layout(Tag<T>{});
};

// ---- scalars ----

template <>
struct Codec<bool> {
    static std::string Name() { return "bool"; }
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out, std::string* = nullptr) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Codec<I> {
    static std::string Name() {
        return (std::is_signed_v<I> ? "int" : "uint") + std::to_string(sizeof(I) * 8);
    }
    static Json Write(I v) { return v; }
    static bool Read(const Json& j, I& out, std::string* = nullptr) {
        // MessagePack gives positive integers back as unsigned.
        if (j.is_number_unsigned()) {
            uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        int64_t s = j.get<int64_t>();
        if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
            return false;
        out = static_cast<I>(s);
        return true;
    }
};

template <class F>
requires std::is_floating_point_v<F>
struct Codec<F> {
    static std::string Name() { return sizeof(F) == 4 ? "float" : "double"; }
    static Json Write(F v) { return static_cast<double>(v); }
    static bool Read(const Json& j, F& out, std::string* = nullptr) {
        if (!j.is_number_float()) return false;
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<F>::max())
            return false;  // too large for F
        out = static_cast<F>(d);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "string"; }
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, std::string* = nullptr) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};

// A UTC date-time travels as a MessagePack extension value (type 1, eight big-endian tick bytes),
// so that it can never be mistaken for a plain integer.
template <>
struct Codec<eng::DateTime> {
    static constexpr uint8_t kExtType = 1;
    static std::string Name() { return "DateTime"; }
    static Json Write(eng::DateTime v) {
        std::vector<uint8_t> bytes(8);
        uint64_t u = static_cast<uint64_t>(v.ticks);
        for (int i = 7; i >= 0; --i, u >>= 8) bytes[i] = static_cast<uint8_t>(u & 0xff);
        return Json::binary(std::move(bytes), kExtType);
    }
    static bool Read(const Json& j, eng::DateTime& out, std::string* = nullptr) {
        if (!j.is_binary()) return false;
        const auto& b = j.get_binary();
        if (!b.has_subtype() || b.subtype() != kExtType || b.size() != 8) return false;
        uint64_t u = 0;
        for (uint8_t byte : b) u = (u << 8) | byte;
        out.ticks = static_cast<int64_t>(u);
        return true;
    }
};

// ---- enums: stored as their number; only declared members are accepted ----

template <class E>
struct EnumInfo;
template <>
struct EnumInfo<BeeRarity> {
    static constexpr const char* name = "BeeRarity";
    static bool IsMember(int32_t v) { return v >= 0 && v <= 2; }
};
template <>
struct EnumInfo<BoosterType> {
    static constexpr const char* name = "BoosterType";
    static bool IsMember(int32_t v) { return v == 1 || v == 2; }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static std::string Name() { return EnumInfo<E>::name; }
    static Json Write(E v) { return static_cast<int32_t>(v); }
    static bool Read(const Json& j, E& out, std::string* = nullptr) {
        int32_t v = 0;
        if (!Codec<int32_t>::Read(j, v) || !EnumInfo<E>::IsMember(v)) return false;
        out = static_cast<E>(v);
        return true;
    }
};

// ---- lists and records ----

template <class E>
struct Codec<std::vector<E>> {
    static std::string Name() { return "List<" + Codec<E>::Name() + ">"; }
    static Json Write(const std::vector<E>& v) {
        Json a = Json::array();
        for (const E& e : v) a.push_back(Codec<E>::Write(e));
        return a;
    }
    static bool Read(const Json& j, std::vector<E>& out, std::string* why = nullptr) {
        if (!j.is_array()) return false;
        std::vector<E> v;
        v.reserve(j.size());
        for (const Json& e : j) {
            E item{};
            std::string inner;
            if (!Codec<E>::Read(e, item, why ? &inner : nullptr)) {
                if (why && !inner.empty()) *why = "entry " + std::to_string(v.size()) + ": " + inner;
                return false;
            }
            v.push_back(std::move(item));
        }
        out = std::move(v);
        return true;
    }
};

// Any tree at all: the value of a stored entry, checked later by the field it is put into.
template <>
struct Codec<Json> {
    static std::string Name() { return "object"; }
    static Json Write(const Json& v) { return v; }
    static bool Read(const Json& j, Json& out, std::string* = nullptr) {
        out = j;
        return true;
    }
};

// Absent travels as nil.
template <class E>
struct Codec<std::optional<E>> {
    static std::string Name() { return Codec<E>::Name() + "?"; }
    static Json Write(const std::optional<E>& v) { return v ? Codec<E>::Write(*v) : Json(nullptr); }
    static bool Read(const Json& j, std::optional<E>& out, std::string* why = nullptr) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        E v{};
        if (!Codec<E>::Read(j, v, why)) return false;
        out = std::move(v);
        return true;
    }
};

// A record inside a value (a Currency in a list): a map by field name holding every field of the
// record; keys it does not know are ignored.
template <class R>
requires HasLayout<R>
struct Codec<R> {
    static std::string Name() { return Layout(Tag<R>{}).typeName; }
    static Json Write(const R& r) {
        Json m = Json::object();
        for (auto& f : Layout(Tag<R>{}).fields) m[f.name] = f.get(r);
        return m;
    }
    static bool Read(const Json& j, R& out, std::string* why = nullptr) {
        if (!j.is_object()) return false;
        R r{};
        for (auto& f : Layout(Tag<R>{}).fields) {
            auto it = j.find(f.name);
            if (it == j.end()) {
                if (why) *why = f.name + " missing";
                return false;
            }
            std::string inner;
            if (!f.set(r, *it, why ? &inner : nullptr)) {
                if (why) *why = f.name + ": " + (inner.empty() ? "a value of another type" : inner);
                return false;
            }
        }
        out = std::move(r);
        return true;
    }
};

// ---- building field tables ----

template <auto Member>
struct MemberOf;
template <class C, class M, M C::*P>
struct MemberOf<P> {
    using Class = C;
    using Type = M;
};

// One table entry for the data member P, e.g. Field<&Currency::amount>("amount", Positive(1e300)).
template <auto P>
FieldSpec<typename MemberOf<P>::Class> Field(std::string name, Limit<typename MemberOf<P>::Type> limit = {}) {
    using C = typename MemberOf<P>::Class;
    using M = typename MemberOf<P>::Type;
    FieldSpec<C> f;
    f.name = std::move(name);
    f.type = Codec<M>::Name();
    f.get = [](const C& c) { return Codec<M>::Write(c.*P); };
    f.set = [limit = std::move(limit)](C& c, const Json& j, std::string* why) {
        M v{};
        if (!Codec<M>::Read(j, v, why)) return false;
        if (limit) {
            std::string outside = limit(v);
            if (!outside.empty()) {
                if (why) *why = std::move(outside);
                return false;
            }
        }
        c.*P = std::move(v);
        return true;
    };
    f.reset = [](C& c) { c.*P = M{}; };
    return f;
}

// A field that carries the stored-data marker.
template <auto P>
FieldSpec<typename MemberOf<P>::Class> StoredField(std::string name, StoredDataAttribute marker = {}) {
    auto f = Field<P>(std::move(name));
    f.marker = std::move(marker);
    return f;
}

// Field(&Class::member) spelled once: the stored name is the member's own name. An optional third
// argument is the field's Limit.
#define MH_FIELD(Class, member, ...) ::DataManagement::Field<&Class::member>(#member __VA_OPT__(, ) __VA_ARGS__)
#define MH_STORED_FIELD(Class, member, ...) \
    ::DataManagement::StoredField<&Class::member>(#member, ##__VA_ARGS__)

}  // namespace DataManagement
