/*
 * Gathers payments into one floating text: Add makes or reuses the text held in live_ and zeroes
 * the quiet time, while Update counts that time and, at holdSeconds, lets the text go so the next
 * Add starts from zero.
 */
#include "ui/SaleTally.h"

#include "balance/DataManager.h"
#include "balance/GameExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "ui/FloatingInfo.h"
#include "ui/UIManager.h"

void SaleTally::Add(double gold, eng::vec3 at) {
    quiet_ = 0;
    if (!live_) {
        sum_ = 0;
        UIManager* ui = UIManager::Existing();
        eng::Object* made = ui ? eng::Instantiate(ui->floatingInfoTemplate, at, eng::Identity()) : nullptr;
        live_ = made ? made->GetComponent<FloatingInfo>() : nullptr;
    }
    sum_ += gold;
    FloatingInfo* info = live_.get();
    if (!info) return;
    const auto& sprites = DataManager::Instance().rewardSprites;
    info->Show("+ " + GameExtensions::ToShortView(sum_), sprites.empty() ? std::string() : sprites.front());
    eng::Transform& t = info->transform();
    t.SetPosition(at);
    // Finishes a pop still running before the scale is reset; a payment within its 0.16 seconds
    // (two loops of 0.08) would otherwise leave two tweens driving one scale.
    eng::Tween::Complete(t);
    t.localScale = eng::vec3(1.0f);
    eng::Tween::Scale(t, kPopScale, kPopSeconds).SetLoops(2, eng::LoopType::Yoyo);
}

void SaleTally::Update() {
    FloatingInfo* info = live_.get();
    if (!info) return;
    quiet_ += eng::Time::deltaTime;
    if (quiet_ < holdSeconds) return;
    eng::Tween::Complete(info->transform());
    info->StartMove();
    live_ = nullptr;
}
