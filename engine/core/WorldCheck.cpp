/*
 * Walks the live object tree looking for NaN and infinity, and words the first fault as an object
 * path, a field and a component. CheckTransforms starts the walk at each root with an identity
 * parent matrix, and the recursion hands each world matrix down to the children. The walk builds a
 * path when something has failed, because every step of a path gathers a sibling list.
 */
#include "engine/core/WorldCheck.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// "Name", or "Name[k]" when siblings share the name (k counts only those, in sibling order).
std::string Step(const Object& o, const std::vector<Object*>& siblings) {
    // Siblings Flower, Leaf, Flower: the second Flower gets index 1 of 2 and reads "Flower[1]",
    // while Leaf stays "Leaf".
    int same = 0, index = 0;
    for (const Object* s : siblings) {
        if (s->name != o.name) continue;
        if (s == &o) index = same;
        ++same;
    }
    return same > 1 ? o.name + "[" + std::to_string(index) + "]" : o.name;
}

std::string AxisName(int i) {
    static const char* names[] = {".x", ".y", ".z", ".w"};
    return names[i];
}

// The first failure under `t` (itself included), whose parent's local-to-world matrix is given.
CheckResult Walk(const Transform& t, const mat4& parentToWorld) {
    auto fail = [&t](const char* field, const std::string& what) {
        return CheckResult::Fail("object '" + ObjectPath(t.object()) + "' " + field + what);
    };
    // Local values are tested before the matrix is built from them, so a NaN is reported under the
    // field that holds it and not as a bad position.
    if (std::string bad = NonFinite(t.localPosition); !bad.empty()) return fail("localPosition", bad);
    if (std::string bad = NonFinite(t.localRotation); !bad.empty()) return fail("localRotation", bad);
    if (std::string bad = NonFinite(t.localScale); !bad.empty()) return fail("localScale", bad);
    mat4 toWorld = parentToWorld * t.localMatrix();
    // Finite locals can still overflow here: a position of 1e20 under a parent scaled by 1e20
    // gives 1e40, which a float cannot hold.
    if (std::string bad = NonFinite(vec3(toWorld[3])); !bad.empty()) return fail("position", bad);
    for (const Transform* c : t.children())
        if (CheckResult r = Walk(*c, toWorld); !r.ok) return r;
    return CheckResult::Pass();
}

}  // namespace

std::string CheckNumber(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string NonFinite(vec3 v) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i])) return AxisName(i) + " is " + CheckNumber(v[i]);
    return {};
}

std::string NonFinite(quat q) {
    const float c[4] = {q.x, q.y, q.z, q.w};
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(c[i])) return AxisName(i) + " is " + CheckNumber(c[i]);
    return {};
}

std::string ObjectPath(const Object& o) {
    std::string path;
    for (const Transform* t = &o.transform; t; t = t->parent()) {
        std::vector<Object*> siblings;
        if (const Transform* p = t->parent())
            for (Transform* c : p->children()) siblings.push_back(&c->object());
        else
            siblings = World::Get().RootObjects();
        // The loop climbs from the object to its root, so each step goes in front of the path so
        // far.
        std::string step = Step(t->object(), siblings);
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

CheckResult CheckTransforms() {
    for (const Object* root : World::Get().RootObjects())
        if (CheckResult r = Walk(root->transform, mat4(1.0f)); !r.ok) return r;
    return CheckResult::Pass();
}

}  // namespace eng
