#include "ui/Music.h"

#include "ui/SoundManager.h"

// The sound manager decides: the music starts only while "music_On" is 1.
void StartBackgroundMusic() {
    SoundManager::Instance().PlayBackGround();
}
void StopBackgroundMusic() {
    SoundManager::Instance().StopBackGround();
}
