/*
 * Gives a canvas the game's shared overlay scaling; a 1920x1080 screen, for example, gets 1080 /
 * 720 = 1.5 pixels a unit.
 */
#include "ui/ScreenCanvas.h"

#include "engine/ui/Canvas.h"

void UseGameScaling(eng::Canvas& canvas) {
    canvas.renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas.scaleMode = eng::ScaleMode::ScaleWithShorterSide;
    canvas.referenceResolution = {1280.0f, kScreenCanvasShorterSide};
    canvas.minScaleFactor = kScreenCanvasMinScale;
}
