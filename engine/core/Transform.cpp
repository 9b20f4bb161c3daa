#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng {
namespace {
// An axis scaled to (almost) nothing cannot be undone: below this the inverse would be inf or NaN.
constexpr float kDegenerateScale = 1e-12f;

bool Degenerate(vec3 s) {
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(s[i]) > kDegenerateScale) || !std::isfinite(s[i])) return true;
    return false;
}

// The local matrix with every collapsed axis counted as 1: what placing a child "by the parent's
// position and rotation" means when the parent's own scale says nothing.
mat4 PlacementMatrix(const Transform& t) {
    vec3 s = t.localScale;
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(s[i]) > kDegenerateScale) || !std::isfinite(s[i])) s[i] = 1.0f;
    mat4 m = glm::translate(mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation);
    return glm::scale(m, s);
}

void ReportCollapsedParentOnce(const Transform& t) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::Error("transform: '" + t.object().name +
               "' has a zero scale; children placed under it keep the parent's position and rotation");
}
}  // namespace

namespace {
uint64_t lastStamp = 0;  // stamps are never reused, so no reset is needed
}  // namespace

uint64_t Transform::Resweep() const {
    sweptIn_ = sweep_;
    uint64_t parentStamp = parent_ ? parent_->SweepStamp() : 0;
    // Compared as values: +0 and -0 count as equal, and NaN never does (it always looks again).
    bool same = stamp_ != 0 && parent_ == seenParent_ && parentStamp == seenParentStamp_ &&
                localPosition == seenPosition_ && localRotation == seenRotation_ && localScale == seenScale_;
    if (same) return stamp_;
    stamp_ = ++lastStamp;
    seenParent_ = parent_;
    seenParentStamp_ = parentStamp;
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    return stamp_;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->object().name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    vec3 p = position();
    quat r = rotation();
    vec3 s = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        vec3 ps = parent_ ? parent_->lossyScale() : vec3(1.0f);
        for (int i = 0; i < 3; ++i)
            localScale[i] = std::abs(ps[i]) > kDegenerateScale && std::isfinite(ps[i]) ? s[i] / ps[i] : s[i];
    }
    object_->OnParentChanged();
}

mat4 Transform::localMatrix() const {
    mat4 m = glm::translate(mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

mat4 Transform::localToWorldMatrix() const {
    mat4 m = localMatrix();
    for (const Transform* t = parent_; t; t = t->parent_) m = t->localMatrix() * m;
    return m;
}

vec3 Transform::position() const {
    if (!parent_) return localPosition;
    return parent_->TransformPoint(localPosition);
}

void Transform::SetPosition(vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

quat Transform::rotation() const {
    quat q = localRotation;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation * q;
    return q;
}

void Transform::SetRotation(quat world) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

vec3 Transform::lossyScale() const {
    vec3 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale;
    return s;
}

vec3 Transform::TransformPoint(vec3 local) const {
    return vec3(localToWorldMatrix() * vec4(local, 1.0f));
}

vec3 Transform::InverseTransformPoint(vec3 world) const {
    // A collapsed scale anywhere up the chain (a shrink animation at 0, say) has no inverse. The
    // point is then taken into the space the object would have at scale 1, so a child placed at
    // the parent's own position still lands at local zero instead of NaN.
    bool collapsed = false;
    for (const Transform* t = this; t && !collapsed; t = t->parent_) collapsed = Degenerate(t->localScale);
    if (!collapsed) return vec3(worldToLocalMatrix() * vec4(world, 1.0f));
    ReportCollapsedParentOnce(*this);
    mat4 m = PlacementMatrix(*this);
    for (const Transform* t = parent_; t; t = t->parent_) m = PlacementMatrix(*t) * m;
    return vec3(glm::inverse(m) * vec4(world, 1.0f));
}

void Transform::LookAt(vec3 target, vec3 up) {
    vec3 d = target - position();
    if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

}  // namespace eng
