#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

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
        for (int i = 0; i < 3; ++i) localScale[i] = ps[i] != 0 ? s[i] / ps[i] : s[i];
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
    return vec3(worldToLocalMatrix() * vec4(world, 1.0f));
}

void Transform::LookAt(vec3 target, vec3 up) {
    vec3 d = target - position();
    if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

}  // namespace eng
