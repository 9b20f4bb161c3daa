#pragma once
// Position, rotation and scale of an Object relative to its parent. The local fields are plain
// public values; world values are computed by walking up the parent chain, so they are always
// current (no dirty flags to forget). Parent and child links are raw pointers owned by the tree:
// destroying an object unlinks it before anything is freed.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;

class Transform {
public:
    vec3 localPosition{0.0f};
    quat localRotation{1, 0, 0, 0};
    vec3 localScale{1.0f};

    Object& object() const { return *object_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // Direct child by name; "a/b" walks down a path.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // worldPositionStays keeps the world pose (the usual choice when re-parenting at run time).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    vec3 position() const;
    void SetPosition(vec3 world);
    quat rotation() const;
    void SetRotation(quat world);
    vec3 lossyScale() const;
    vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(vec3 degrees) { SetRotation(Euler(degrees)); }
    vec3 localEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalEulerAngles(vec3 degrees) { localRotation = Euler(degrees); }
    void SetPositionAndRotation(vec3 p, quat r) {
        SetPosition(p);
        SetRotation(r);
    }

    vec3 forward() const { return rotation() * kForward; }
    vec3 right() const { return rotation() * kRight; }
    vec3 up() const { return rotation() * kUp; }
    void SetForward(vec3 f) { SetRotation(LookRotation(f)); }

    mat4 localMatrix() const;
    mat4 localToWorldMatrix() const;
    mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    vec3 TransformPoint(vec3 local) const;
    vec3 InverseTransformPoint(vec3 world) const;
    vec3 TransformDirection(vec3 local) const { return rotation() * local; }
    vec3 InverseTransformDirection(vec3 world) const { return glm::inverse(rotation()) * world; }

    // A stamp that moves whenever this transform's world pose may have changed: its local values
    // or parent differ from those seen at the last sweep, or an ancestor's stamp moved. Worked out
    // at most once per sweep (NextSweep) and shared by every child asked in it, so a system that
    // keeps many world poses (the physics step) walks no parent chain for the ones that stayed.
    // Moves made during a sweep show in the next one. An unmoved stamp means equal local values
    // all the way up; a moved one only says "look again".
    uint64_t SweepStamp() const { return sweptIn_ == sweep_ ? stamp_ : Resweep(); }
    static void NextSweep() { ++sweep_; }

    void Translate(vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(vec3 eulerDegrees) { localRotation = localRotation * Euler(eulerDegrees); }
    void LookAt(vec3 worldTarget, vec3 up = kUp);

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // SweepStamp's memory: what the last sweep that asked saw.
    uint64_t Resweep() const;
    static inline uint64_t sweep_ = 1;
    mutable uint64_t stamp_ = 0;  // 0: never asked
    mutable uint64_t sweptIn_ = 0;
    mutable uint64_t seenParentStamp_ = 0;
    mutable const Transform* seenParent_ = nullptr;
    mutable vec3 seenPosition_{0.0f};
    mutable quat seenRotation_{1, 0, 0, 0};
    mutable vec3 seenScale_{1.0f};
};

}  // namespace eng
