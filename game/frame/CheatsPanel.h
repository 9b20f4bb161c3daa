#pragma once
// The developer tools of the game scene on the screen: the "Cheats" button at the bottom left
// above the banner, the cheat panel it opens (CheatsManager's operations), the frame-rate line (ShowFPS)
// and the screenshot key (ScreenShot). The button and the line show only in developer builds.
class CheatsManager;

CheatsManager& BuildDeveloperTools();
