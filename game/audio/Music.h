#pragma once
// The sound switches of the settings panel. Starting the music plays it only while the music
// setting is on (the sound manager decides); the volume applies to every sound but the music.
void StartBackgroundMusic();
void StopBackgroundMusic();
void ApplySoundVolume();
