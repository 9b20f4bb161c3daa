/*
 * Shows how full the keeper's bag is and in which honey colour, and limits what can be put into
 * it. Changes to the record's currencies refresh the total and, at limited intervals, the texture;
 * Update then moves the displayed fill toward that total each frame. The grade last collected or
 * added picks the colour and is stored, so it is restored in Awake.
 */
#include "player/HoneyBag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "player/HoneyCollector.h"

HoneyBag::HoneyBag() : nextTextureUpdate(eng::Clock::UtcNow()) {}

void HoneyBag::Awake() {
    finalCurrencyLevel = kFinalCurrencyLevel.Get();
    if (eng::Object* h = honey.get())
        if (auto* r = h->GetComponent<eng::MeshRenderer>()) {
            r->material();
            material = r->materials().front();
        }
    RefreshLook();
    PlayerDataManager::currenciesChanged.Add(*this, [this] { RefreshLook(); });
    HoneyCollector::honeyCollected.Add(*this, [this](int32_t level, double) {
        RememberGrade(level);
        eng::Log::Info("当前的颜色等级是" + std::to_string(level));
    });
}

void HoneyBag::RememberGrade(int32_t level) {
    finalCurrencyLevel = level;
    kFinalCurrencyLevel.Store(level);
}

// Honey beyond the free space is lost: with capacity 100 and 95 held, adding 8 stores 5. The grade
// is remembered even when nothing fits.
void HoneyBag::AddCurrency(int32_t level, double value) {
    double free = capacity - Record().GetCurrenciesCount();
    double amount = value > free ? free : value;
    // A bag holding more than its capacity (a smaller capacity from a variant's formula) takes
    // nothing in; it never hands honey back out through this door.
    if (amount < 0 && value >= 0) amount = 0;
    Record().ChangeCurrency(level, amount);
    RememberGrade(level);
}

void HoneyBag::RefreshLook() {
    PlayerDataManager& rec = Record();
    honeyTotal = rec.GetCurrenciesCount();
    eng::DateTime now = eng::Clock::UtcNow();
    // Only the texture work is throttled; honeyTotal above is refreshed on every call, so the fill
    // level never waits for the interval.
    if (!(now > nextTextureUpdate)) return;
    nextTextureUpdate = now.AddSeconds(textureUpdateInterval);
    bool any = std::any_of(rec.currencies.begin(), rec.currencies.end(),
                           [](const Currency& c) { return c.amount > 0; });
    if (!any) return;
    eng::vec4 color = DataManager::Instance().GetColorByCurrencyType(finalCurrencyLevel);
    // The texture holds one colour: it is made again only when that colour changes.
    if (texture && textureColor_ == color) return;
    texture = eng::Texture::Create(kTextureSize, kTextureSize, color);
    textureColor_ = color;
    texture->name = "RainbowTexture";
    texture->Apply();
    if (material) {
        material->SetTexture("RainbowTexture", texture);
        material->SetColor("_FoamColor", texture->GetPixel(127, 127));
    }
}

// Maps a shown fill to the shader's value, which falls as the bag fills: with range 4, a fill of
// 0.25 gives 3. Empty and full use fixed values outside that formula.
double HoneyBag::FillShaderValueFor(double shown, double range) {
    if (shown <= 0) return 10;
    if (shown >= 1) return -10;
    return range * (1 - shown);
}

void HoneyBag::Update() {
    double r = capacity > 0 ? honeyTotal / capacity : 0;
    // A fill of one percent or less is shown as empty.
    if (r <= 0.01) r = 0;
    absoluteFillAmount = r;
    double gap = std::fabs(currentFillAmount - r);
    // Dividing by the gap makes the step equal to the frame time, a constant speed of one full bag
    // per second. With a gap of 0.5 and a 0.02 s frame, t is 0.04 and the fill moves 0.02; the
    // clamp prevents overshoot, and a zero gap avoids the division.
    double t = gap > 0 ? std::clamp(double(eng::Time::deltaTime) / gap, 0.0, 1.0) : 1.0;
    currentFillAmount += (r - currentFillAmount) * t;
    fillShaderValue = FillShaderValueFor(currentFillAmount, fillRange);
    if (material) material->SetFloat("_FillAmount", float(fillShaderValue));
}

void HoneyBag::UpdateBag() {
    upgradeLevel = Record().bagLevel;
    // Without tuning content the bag keeps its capacity rather than becoming a bag of size 0.
    if (auto& formula = SettingsManager::Instance().playerBagCapacity) capacity = formula->GetValue();
    // Growth is capped at 20, so the scale stops at 3. With a multiplier of 1, bag level 5 gives a
    // scale of 1.5.
    float growth = std::min(SettingsManager::Instance().bagScaleMultiplier * float(upgradeLevel), 20.0f);
    transform().localScale = eng::vec3(1.0f + 0.1f * growth);
}
