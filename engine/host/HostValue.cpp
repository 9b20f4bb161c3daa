/*
 * Takes bridge values out of their variant and renders them as text for logs and tests. Each
 * getter asks for exactly one alternative and falls back on any other kind, so nothing is
 * converted on the way.
 */
#include "engine/host/HostValue.h"

namespace eng {

bool HostValue::AsBool(bool fallback) const {
    const bool* v = std::get_if<bool>(&data);
    return v ? *v : fallback;
}

// A 64-bit value is not narrowed: Long(5) gives the fallback here, just as Int(5) does in AsLong.
int32_t HostValue::AsInt(int32_t fallback) const {
    const int32_t* v = std::get_if<int32_t>(&data);
    return v ? *v : fallback;
}

int64_t HostValue::AsLong(int64_t fallback) const {
    const int64_t* v = std::get_if<int64_t>(&data);
    return v ? *v : fallback;
}

// A null string and a value of another kind both come back as nullopt; isNone or data tells them
// apart.
std::optional<std::string> HostValue::AsString() const {
    const auto* v = std::get_if<std::optional<std::string>>(&data);
    return v ? *v : std::nullopt;
}

HostRef HostValue::AsObject() const {
    const Object* v = std::get_if<Object>(&data);
    return v ? v->ref : 0;
}

std::string HostValue::Describe() const {
    struct Text {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v) + "L"; }
        std::string operator()(const std::optional<std::string>& v) const { return v ? "\"" + *v + "\"" : "null"; }
        std::string operator()(const std::vector<int64_t>& v) const {
            std::string out = "[";
            for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + std::to_string(v[i]) + "L";
            return out + "]";
        }
        // The handle number is left out, so two different objects read the same.
        std::string operator()(const Object&) const { return "object"; }
    };
    return std::visit(Text{}, data);
}

std::string DescribeHostValues(const HostValues& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + values[i].Describe();
    return out;
}

}  // namespace eng
