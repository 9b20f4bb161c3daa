#include "ui/UIManager.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "ui/FloatingInfo.h"

void UIManager::FadeInOut(std::function<void()> action) {
    eng::Image* overlay = fade.get();
    if (!overlay) {
        // No overlay in this scene: the change still happens, only unseen by the fade.
        if (action) action();
        return;
    }
    eng::Tween::Complete(*overlay);
    eng::Tween::Complete(*overlay);
    eng::Ref<eng::Image> ref(overlay);
    eng::Tween::Color(*overlay, {0, 0, 0, 1}, kFadeInSeconds)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .OnComplete([ref, action = std::move(action)] {
            if (action) action();
            if (eng::Image* img = ref.get())
                eng::Tween::Color(*img, {0, 0, 0, -1}, kFadeOutSeconds).SetRelative();
        });
}

FloatingInfo* UIManager::CreateFloatingInfo(const std::string& text, eng::vec3 position,
                                            const std::string& icon) {
    eng::Object* made = eng::Instantiate(floatingInfoTemplate, position, eng::Identity());
    FloatingInfo* info = made ? made->GetComponent<FloatingInfo>() : nullptr;
    if (info) info->Init(text, icon);
    return info;
}
