#pragma once
// The guide on the screen: its own canvas over the HUD and under the stations' screen boxes, the
// boosters and the windows, with the hint card at the bottom of the safe area (a bee and up to
// two lines of text) and the guide's arrow. Build it in the game scene; it wakes with the scene.
class Guide;

Guide& BuildGuide();
