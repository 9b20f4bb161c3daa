#pragma once
// The interface canvas's manager: finds windows by class, fades the screen to black and back
// around a scene change (island change, the way home), and makes floating reward texts that rise
// and fade above a point in the world.
//
// Gameplay does not call it: from its creation it answers the gameplay events that ask for these
// (the game manager's screen changes and offline income offer, the floating texts of the seller
// and the booster pickups), and it is the station panels' timing.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "buildings/PanelTiming.h"
#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/Window.h"

namespace eng {
class Image;
class Object;
}  // namespace eng
class FloatingInfo;

class UIManager : public Singleton<UIManager>, public PanelTiming {
  public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 1.0f;
    // The chest's gold window waits this long after the chest opened, so that the player sees it
    // burst open before the window covers it (the gold itself is credited at once).
    static constexpr float kRewardWindowDelay = 0.8f;

    eng::Ref<eng::Object> UICanvas;  // not used by code
    eng::Ref<eng::Object> mainMenu;  // not used by code
    std::vector<eng::Ref<Window>> windows;
    eng::Ref<eng::Image> fade;               // full-screen black overlay, transparent at rest
    float buildingUIAnimationSpeed = 0.25f;  // seconds of the station panels' open and close
    std::string floatingInfoTemplate = "FloatingInfo";

    void Awake() override;
    void OnDestroy() override { PanelTiming::Unregister(this); }
    float PanelStageSeconds() const override { return buildingUIAnimationSpeed; }

    void Initialize() override {}
    void AfterInit() override {}

    // The first window whose class is exactly T (a subclass does not match), or null.
    template <class T>
    T* GetWindow() const {
        for (auto& ref : windows)
            if (Window* w = ref.get(); w && typeid(*w) == typeid(T)) return static_cast<T*>(w);
        return nullptr;
    }
    // Fade to black in 0.5 s, run the action, then clear again in 1 s. A second call while a fade
    // runs finishes the first at once (its action included) before starting.
    void FadeInOut(std::function<void()> action);
    // A floating text at a world position; an empty icon shows the text alone.
    FloatingInfo* CreateFloatingInfo(const std::string& text, eng::vec3 position, const std::string& icon);
};
