#pragma once
// How every screen canvas of the game maps its units to pixels: the screen's shorter side spans
// 720 units (the height of a landscape screen, the width of a portrait one), so the interface is
// one physical size on a phone held either way, and never less than 0.6 pixels a unit, so a
// 20-unit caption stays at least 12 pixels high in the smallest window (640x360), which then
// lays out more room instead of shrinking its texts.
namespace eng {
class Canvas;
}

inline constexpr float kScreenCanvasShorterSide = 720.0f;
inline constexpr float kScreenCanvasMinScale = 0.6f;

void UseGameScaling(eng::Canvas& canvas);
