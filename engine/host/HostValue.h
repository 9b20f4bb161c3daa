#pragma once
// One value in a general call across the host bridge (HostBridge::Call and the field reads): an
// argument, or what a method or field gave back. The kinds are the ones the device's own Java
// classes take and give: booleans, 32- and 64-bit integers (Java int and long), strings (absent
// is a null string), arrays of 64-bit integers (long[]) and host objects.
//
// Nothing (the default value) is what a void method returns, and also what a call that did not
// reach the host gives; the bridge has logged why.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// Handle of a host class or object; 0 is none (HostBridge.h).
using HostRef = uint64_t;

class HostValue {
  public:
    struct Object {
        HostRef ref = 0;
        bool operator==(const Object&) const = default;
    };
    using Data = std::variant<std::monostate, bool, int32_t, int64_t, std::optional<std::string>,
                              std::vector<int64_t>, Object>;

    HostValue() = default;
    static HostValue Bool(bool v) { return HostValue(Data(v)); }
    static HostValue Int(int32_t v) { return HostValue(Data(v)); }
    static HostValue Long(int64_t v) { return HostValue(Data(v)); }
    static HostValue String(std::optional<std::string> v) { return HostValue(Data(std::move(v))); }
    static HostValue Longs(std::vector<int64_t> v) { return HostValue(Data(std::move(v))); }
    // A host object; a handle the caller owns and gives back with HostBridge::Release.
    static HostValue ObjectRef(HostRef ref) { return ref ? HostValue(Data(Object{ref})) : HostValue(); }

    bool isNone() const { return std::holds_alternative<std::monostate>(data); }
    // The value when it is of that kind, else the fallback.
    bool AsBool(bool fallback = false) const;
    int32_t AsInt(int32_t fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    std::optional<std::string> AsString() const;  // empty unless a non-null string
    HostRef AsObject() const;                      // 0 unless an object

    // Java-like text for logs and tests: true, 5, 5L, "vibrator", null, [0L, 5L], object.
    std::string Describe() const;

    bool operator==(const HostValue&) const = default;
    Data data;

  private:
    explicit HostValue(Data d) : data(std::move(d)) {}
};

using HostValues = std::vector<HostValue>;

// "a, b" of Describe texts.
std::string DescribeHostValues(const HostValues& values);

}  // namespace eng
