#pragma once
// Background music switch used by the settings panel. Start plays only while the "music_On"
// preference is 1.
void StartBackgroundMusic();
void StopBackgroundMusic();
