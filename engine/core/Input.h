#pragma once
// Input state of the current frame, filled by whoever drives the frame (the desktop view from SDL,
// the headless runner and the autoplay bot from a script) before World::Frame and cleared of its
// per-frame edges at the end of the frame. The game reads only this, never SDL.
#include <cstdint>
#include <set>

#include "engine/core/Math.h"

namespace eng {

enum class Key : uint16_t {
    Space, Escape, Return, Tab, Backspace, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    W, A, S, D, Q, E, R, G, M, P, Up, Down, Left, Right, Num0, Num1, Num2, Num3, Count
};

class Input {
public:
    // Primary pointer (left mouse button or first touch), screen pixels, origin top-left.
    static bool GetPointerDown() { return pointerDown_; }  // went down this frame
    static bool GetPointerUp() { return pointerUp_; }      // went up this frame
    static bool GetPointer() { return pointerHeld_; }      // held now
    static vec2 pointerPosition() { return pointerPos_; }
    static bool GetKeyDown(Key k) { return keysDown_.count(k) != 0; }
    static bool GetKey(Key k) { return keysHeld_.count(k) != 0; }
    // A direction from keyboard or gamepad (each axis in [-1, 1]; y is "forward"), zero when none.
    static vec2 moveAxis() { return moveAxis_; }

    // Feeding side.
    static void PointerPress(vec2 p);
    static void PointerRelease(vec2 p);
    static void PointerMove(vec2 p) { pointerPos_ = p; }
    static void KeyPress(Key k);
    static void KeyRelease(Key k);
    static void SetMoveAxis(vec2 a) { moveAxis_ = a; }
    static void EndFrame();  // clears this frame's edges
    static void Reset();

private:
    static inline bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
    static inline vec2 pointerPos_{0.0f};
    static inline vec2 moveAxis_{0.0f};
    static inline std::set<Key> keysDown_, keysHeld_;
};

// Screen size in pixels; the view keeps it current, the headless runner sets a fixed size.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpiScale = 1.0f;
    static inline int sleepTimeout = -2;  // -1 never sleep, -2 system setting
};

}  // namespace eng
