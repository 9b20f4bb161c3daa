#pragma once
// The bot's two hands, the only ways it touches the game: the move stick (eng::Input's move axis)
// and the pointer. It steers the keeper toward a point and walks round what blocks him, and
// presses buttons where a person would see them: a press goes down in one frame and comes up in
// the next, at a person's pace, and only when the button is really the top thing under the
// pointer (a covered button cannot be pressed).
#include "engine/core/Math.h"

class Building;
class Player;
namespace eng {
class Button;
}

namespace bot {

// Steers toward `target`; true once within `reach` metres on the ground (the stick is let go
// then). A target that is not a finite point is never walked to (the stick is let go).
bool WalkTo(const Player& keeper, eng::vec3 target, float reach);
// Lets go of the stick.
void Stand();

// A press from the last frame is still down: lets it up and returns true (then the bot does
// nothing else this frame, as a finger lifts before it moves on).
bool ReleasePress();
// True when the pointer is free for a new press (0.4 s after the last one).
bool CanPress();
// Presses the button at the centre of its rectangle; true when the press went down this frame.
bool Press(eng::Button* button);

// Using a station: walk into its zone (in front of it, on the camera's side), wait until its panel
// is open and press the button. Pressed: the press went down this frame. Failed: the button could
// not be pressed for 5 s after arriving (covered, off screen or not clickable).
enum class Visit { Walking, Waiting, Pressed, Failed };
Visit VisitStation(const Player& keeper, Building& station, eng::Button* button);

}  // namespace bot
