// The factories of tweens on transforms and interface elements, and the shake and rotation tracks.
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/ValueTrack.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
using namespace tween_detail;

namespace {

// Transforms are reached through their Object's handle; the tween's target check guarantees the
// object is alive whenever a track runs.
Transform& T(const Ref<Object>& o) {
    return o->transform;
}

template <class V>
Tweener Value(SlotId target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    return Tweener(
        Add(std::make_unique<ValueTrack<V>>(std::move(get), std::move(set), to), duration, target));
}

Tweener Vec3Of(Transform& t, bool local, vec3 to, float duration) {
    // The lambdas copy the object's handle and not the Transform reference, which would dangle
    // once the object is destroyed. Its id is also the tween's target, so Alive stops the tween
    // before they could run on a dead object.
    Ref<Object> o(t.object());
    if (local)
        return Value<vec3>(
            o.id(), [o] { return T(o).localPosition; }, [o](vec3 v) { T(o).localPosition = v; }, to,
            duration);
    return Value<vec3>(
        o.id(), [o] { return T(o).position(); }, [o](vec3 v) { T(o).SetPosition(v); }, to, duration);
}

// One axis: only that component is written, so another tween may move the other two.
Tweener AxisOf(Transform& t, bool local, int axis, float to, float duration) {
    Ref<Object> o(t.object());
    // axis indexes the vector: 0 is x, 1 is y, 2 is z.
    auto get = [o, local, axis] { return (local ? T(o).localPosition : T(o).position())[axis]; };
    auto set = [o, local, axis](float v) {
        Transform& tr = T(o);
        if (local) {
            tr.localPosition[axis] = v;
        } else {
            // The position is read anew at every write, so the other two axes keep what other
            // tweens gave them: at (1, 5, 0), writing 2 to axis 0 gives (2, 5, 0).
            vec3 p = tr.position();
            p[axis] = v;
            tr.SetPosition(p);
        }
    };
    return Value<float>(o.id(), get, set, to, duration);
}

// Holds the start and the goal both as quaternions and as Euler angles, since Apply picks between
// the two forms by mode and loop.
struct RotationTrack : Track {
    Ref<Object> o;
    bool local;
    RotateMode mode;
    vec3 goal;  // Euler degrees, or the change when relative
    quat qStart, qEnd;
    vec3 eStart{0.0f}, eChange{0.0f};

    RotationTrack(Ref<Object> obj, bool l, RotateMode m, vec3 g) : o(obj), local(l), mode(m), goal(g) {}
    quat Get() const { return local ? T(o).localRotation : T(o).rotation(); }
    void Set(quat q) {
        if (local)
            T(o).localRotation = q;
        else
            T(o).SetRotation(q);
    }
    void Begin(bool relative) override {
        qStart = Get();
        eStart = EulerAngles(qStart);
        // With a start angle of 30 and a goal of 90, the end is 90 (change 60) when absolute and
        // 120 (change 90) when relative.
        vec3 eEnd = relative ? eStart + goal : goal;
        eChange = eEnd - eStart;
        qEnd = Euler(eEnd);
    }
    void Apply(float e, int loop) override {
        // loop is above 0 only for Incremental. A change of 90 at loop 2 and e = 0.5 adds 225
        // degrees to the start, and a 720 degree goal makes its full turns; a slerp between two
        // orientations can show neither.
        if (mode == RotateMode::FastBeyond360 || loop > 0) {
            Set(Euler(eStart + eChange * (float(loop) + e)));
            return;
        }
        // glm::slerp takes the shorter way round, which is what Fast promises.
        Set(glm::normalize(glm::slerp(qStart, qEnd, e)));
    }
};

// A shake: a path of offsets about the start value, one per 1/vibrato seconds, each turning back
// from the one before by up to `randomness` degrees, shrinking to nothing when fading out, and
// ending exactly on the start.
struct ShakeTrack : Track {
    enum class Kind { Position, Rotation, Scale };
    Ref<Object> o;
    Kind kind;
    // Points of the path, evenly spaced in progress. The first and last stay zero, so the shake
    // leaves from the base value and comes back to it.
    std::vector<vec3> offsets;
    bool snapping;
    vec3 basePos{0.0f}, baseScale{1.0f};
    quat baseRot{1, 0, 0, 0};

    ShakeTrack(Ref<Object> obj, Kind k, float duration, vec3 strength, bool uniform, const ShakeParams& p)
        : o(obj), kind(k), snapping(p.snapping) {
        // A vibrato of 10 over 0.5 s gives n = 5 steps and 6 points. The minimum of 2 leaves at
        // least one point to move to and keeps the fade's n - 1 from being 0.
        int n = std::max(2, static_cast<int>(std::round(float(std::max(p.vibrato, 1)) * duration)));
        offsets.assign(static_cast<size_t>(n) + 1, vec3(0.0f));
        float randomness = std::clamp(p.randomness, 0.0f, 180.0f);
        float strongest = std::max({std::abs(strength.x), std::abs(strength.y), std::abs(strength.z)});
        // All offsets are still zero here, so the track holds still; going on would divide by
        // zero.
        if (strongest <= 0) return;
        // A uniform strength shakes in any direction; a strength per axis starts along its own
        // direction, so that a shake about one axis swings fully.
        vec3 dir = uniform ? Random::onUnitSphere() : glm::normalize(strength / strongest);
        // A random sign, so that shakes with a strength per axis do not all set off the same way.
        if (!uniform && Random::value() < 0.5f) dir = -dir;
        for (int i = 1; i < n; ++i) {
            // Each point turns back from the one before and then strays by up to randomness
            // degrees; 0 gives a plain back and forth on one line.
            if (i > 1) dir = Deviate(-dir, randomness);
            // For n = 5 the points 1 to 4 get 1, 0.75, 0.5 and 0.25, and the last point is zero
            // anyway.
            float fade = p.fadeOut ? 1.0f - float(i - 1) / float(n - 1) : 1.0f;
            // Scaling per axis keeps an axis of zero strength still even after Deviate has tilted
            // dir towards it.
            vec3 off = uniform ? dir * strongest : dir * glm::abs(strength);
            offsets[static_cast<size_t>(i)] = off * fade;
        }
    }
    static vec3 Deviate(vec3 d, float maxDegrees) {
        if (maxDegrees <= 0) return d;
        // The cross product is perpendicular to d, so turning about it moves d by the whole angle,
        // in a random direction.
        vec3 axis = glm::cross(d, Random::onUnitSphere());
        // The random vector was nearly parallel to d, so there is no usable axis to normalize.
        if (glm::dot(axis, axis) < 1e-8f) return d;
        float a = glm::radians(Random::Range(-maxDegrees, maxDegrees));
        return glm::normalize(glm::angleAxis(a, glm::normalize(axis)) * d);
    }
    // The relative flag is ignored, since offsets are always added to the start. The base is read
    // here and not in the constructor, so movement during a delay is taken into account.
    void Begin(bool) override {
        Transform& t = T(o);
        basePos = t.localPosition;
        baseRot = t.localRotation;
        baseScale = t.localScale;
    }
    void Apply(float e, int) override {
        // The clamp keeps overshooting eases inside the path. With 6 points, e = 0.5 gives at =
        // 2.5, halfway between points 2 and 3; e = 1 gives at = 5, and the cap on i to 4 makes the
        // blend land on point 5.
        float at = std::clamp(e, 0.0f, 1.0f) * float(offsets.size() - 1);
        size_t i = std::min(static_cast<size_t>(at), offsets.size() - 2);
        vec3 off = glm::mix(offsets[i], offsets[i + 1], at - float(i));
        if (Tween::ReducedMotion()) off *= Tween::kReducedShake;
        Transform& t = T(o);
        switch (kind) {
            case Kind::Position: {
                vec3 p = basePos + off;
                // Rounds the resulting position and not the offset. Rotation and scale shakes
                // ignore snapping.
                t.localPosition = snapping ? glm::round(p) : p;
                break;
            }
            case Kind::Rotation:
                // Multiplying on the right applies the offset in the axes of the base rotation.
                t.localRotation = baseRot * Euler(off);
                break;
            case Kind::Scale:
                t.localScale = baseScale + off;
                break;
        }
    }
};

Tweener Shake(Transform& t, ShakeTrack::Kind kind, float duration, vec3 strength, bool uniform,
              const ShakeParams& p) {
    Ref<Object> o(t.object());
    // The duration goes to the track as well as to Add, because the number of points depends on
    // it. A duration of the tween itself cannot add points later.
    auto track = std::make_unique<ShakeTrack>(o, kind, duration, strength, uniform, p);
    // Linear replaces the default ease so that the points are passed at an even pace; a later
    // SetEase still overrides it.
    return Tweener(Add(std::move(track), duration, o.id())).SetEase(Ease::Linear);
}

}  // namespace

Tweener Tween::Move(Transform& t, vec3 to, float d) {
    return Vec3Of(t, false, to, d);
}
Tweener Tween::MoveX(Transform& t, float to, float d) {
    return AxisOf(t, false, 0, to, d);
}
Tweener Tween::MoveY(Transform& t, float to, float d) {
    return AxisOf(t, false, 1, to, d);
}
Tweener Tween::MoveZ(Transform& t, float to, float d) {
    return AxisOf(t, false, 2, to, d);
}
Tweener Tween::LocalMove(Transform& t, vec3 to, float d) {
    return Vec3Of(t, true, to, d);
}
Tweener Tween::LocalMoveX(Transform& t, float to, float d) {
    return AxisOf(t, true, 0, to, d);
}
Tweener Tween::LocalMoveY(Transform& t, float to, float d) {
    return AxisOf(t, true, 1, to, d);
}
Tweener Tween::LocalMoveZ(Transform& t, float to, float d) {
    return AxisOf(t, true, 2, to, d);
}

Tweener Tween::Rotate(Transform& t, vec3 toEuler, float d, RotateMode mode) {
    Ref<Object> o(t.object());
    // The goal is stored as given; whether it is absolute or a change is settled in Begin, so
    // SetRelative may still follow.
    return Tweener(Add(std::make_unique<RotationTrack>(o, false, mode, toEuler), d, o.id()));
}
Tweener Tween::LocalRotate(Transform& t, vec3 toEuler, float d, RotateMode mode) {
    Ref<Object> o(t.object());
    return Tweener(Add(std::make_unique<RotationTrack>(o, true, mode, toEuler), d, o.id()));
}

Tweener Tween::Scale(Transform& t, vec3 to, float d) {
    Ref<Object> o(t.object());
    return Value<vec3>(
        o.id(), [o] { return T(o).localScale; }, [o](vec3 v) { T(o).localScale = v; }, to, d);
}

Tweener Tween::ShakePosition(Transform& t, float d, vec3 strength, ShakeParams p) {
    return Shake(t, ShakeTrack::Kind::Position, d, strength, false, p);
}
Tweener Tween::ShakePosition(Transform& t, float d, float strength, ShakeParams p) {
    // uniform is true, so directions are picked over a whole sphere with the strength as its
    // radius, where the vec3 overload scales each axis on its own.
    return Shake(t, ShakeTrack::Kind::Position, d, vec3(strength), true, p);
}
Tweener Tween::ShakeRotation(Transform& t, float d, vec3 strength, ShakeParams p) {
    return Shake(t, ShakeTrack::Kind::Rotation, d, strength, false, p);
}
Tweener Tween::ShakeScale(Transform& t, float d, vec3 strength, ShakeParams p) {
    return Shake(t, ShakeTrack::Kind::Scale, d, strength, false, p);
}

Tweener Tween::Color(Graphic& g, vec4 to, float d) {
    Ref<Graphic> r(g);
    // The target is the component's own id, so completing or killing by its Object does not find
    // this tween.
    return Value<vec4>(
        r.id(), [r] { return r->color; }, [r](vec4 c) { r->color = c; }, to, d);
}
Tweener Tween::Fade(Graphic& g, float toAlpha, float d) {
    Ref<Graphic> r(g);
    // Only alpha is written, so something else may change the other channels meanwhile. Color
    // writes all four.
    return Value<float>(
        r.id(), [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, toAlpha, d);
}
Tweener Tween::Size(RectTransform& rt, vec2 to, float d) {
    Ref<RectTransform> r(rt);
    return Value<vec2>(
        r.id(), [r] { return r->sizeDelta; }, [r](vec2 s) { r->sizeDelta = s; }, to, d);
}
Tweener Tween::AnchorPos(RectTransform& rt, vec2 to, float d) {
    Ref<RectTransform> r(rt);
    return Value<vec2>(
        r.id(), [r] { return r->anchoredPosition; }, [r](vec2 p) { r->anchoredPosition = p; }, to, d);
}

Tweener Tween::MaterialColor(const std::shared_ptr<Material>& m, const std::string& property, vec4 to,
                             float d) {
    // A weak pointer, so that the tween does not extend the material's life. Each call locks it
    // for just that read or write.
    std::weak_ptr<Material> w = m;
    auto get = [w, property] {
        auto p = w.lock();
        // White stands in when the material is gone; it never shows, because the setter then
        // writes nothing.
        return p ? p->GetColor(property) : vec4(1.0f);
    };
    auto set = [w, property](vec4 c) {
        if (auto p = w.lock()) p->SetColor(property, c);
    };
    // With no target id the tween counts as alive even after the material has gone, so it still
    // runs to its end and calls its callbacks.
    return Value<vec4>({}, get, set, to, d);
}
Tweener Tween::MaterialFloat(const std::shared_ptr<Material>& m, const std::string& property, float to,
                             float d) {
    std::weak_ptr<Material> w = m;
    // property is captured by value, since the caller's string may be gone by the time the tween
    // runs.
    auto get = [w, property] {
        auto p = w.lock();
        return p ? p->GetFloat(property) : 0.0f;
    };
    auto set = [w, property](float v) {
        if (auto p = w.lock()) p->SetFloat(property, v);
    };
    return Value<float>({}, get, set, to, d);
}

}  // namespace eng
