#pragma once
// What the keeper's attack can hit (flowers, bonus chests). The keeper's controller finds it on the
// object of a volume it touches, so implementers are components on the object that carries the
// volume.
namespace eng {
class Object;
}

class IAttackable {
  public:
    virtual ~IAttackable() = default;
    virtual bool CanBeAttacked() = 0;
    // A hit of strength `value` from `attacker` (the attacker's object, may be null).
    virtual void Attacked(double value, eng::Object* attacker) = 0;
};
