/*
 * Refits an element to its overlay canvas minus the banner strip, overwriting its anchors, pivot,
 * size and position on every call.
 */
#include "engine/ui/SafeAreaFrame.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace eng {

void SafeAreaFrame::Apply() {
    RectTransform* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas || canvas->renderMode != RenderMode::ScreenSpaceOverlay) return;
    Rect whole = canvas->rect(), area = SafeArea::InCanvas(*canvas);
    float strip = area.y - whole.y;
    rt->Stretch();
    rt->sizeDelta = {0, -strip};
    // Shrinking about the centre frees half the strip at each end; this shift moves it all to the
    // bottom.
    rt->anchoredPosition = {0, strip / 2};
}

}  // namespace eng
