#pragma once
// The island changer's purchase buttons: NextLevelButton pays the changer's cost in gold,
// NextLevelButtonHoney in honey (taken from the grades in bag order, emptying the first before
// touching the next). A button is clickable exactly when the player has enough; once pressed it
// stays disabled (the island that follows brings new buttons).
#include "buildings/NextIslandPrice.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class NextLevelButtonBase : public eng::Component {
  public:
    eng::Ref<eng::Text> textUI;  // the price

    void Start() override;
    double GetCost() const;
    void Refresh();

  protected:
    virtual double Funds() const = 0;
    virtual void Pay(double cost) const = 0;
    virtual void Raise() const = 0;
    virtual eng::Event<>& RefreshEvent() const = 0;

  private:
    void OnClick();
    eng::Ref<NextIslandPrice> changer;  // the changer it sits under
    eng::Ref<eng::Button> button;
};

// Each payment kind gets its own static `clicked` event.
template <class Self>
class NextLevelButtonOf : public NextLevelButtonBase {
  public:
    // Raised by a paid press; the game manager (the island change), the changer and the sound cues answer.
    static inline eng::Event<> clicked;  // the next island was paid for
    // The developer tools' free pass: raises `clicked` with nothing paid.
    static void PassFree() { clicked.Invoke(); }

  protected:
    double Funds() const override { return Self::AvailableFunds(); }
    void Pay(double cost) const override { Self::PayCost(cost); }
    void Raise() const override { clicked.Invoke(); }
    eng::Event<>& RefreshEvent() const override { return Self::FundsChanged(); }
};

// Pays in gold; refreshes on every gold change.
class NextLevelButton : public NextLevelButtonOf<NextLevelButton> {
  public:
    static double AvailableFunds();
    static void PayCost(double cost);
    static eng::Event<>& FundsChanged();
};

// Pays in honey of any grade; refreshes on every honey change.
class NextLevelButtonHoney : public NextLevelButtonOf<NextLevelButtonHoney> {
  public:
    static double AvailableFunds();
    static void PayCost(double cost);
    static eng::Event<>& FundsChanged();
};
