#include "audio/Music.h"

#include "audio/SoundManager.h"

void StartBackgroundMusic() {
    SoundManager::Instance().PlayBackGround();
}
void StopBackgroundMusic() {
    SoundManager::Instance().StopBackGround();
}
void ApplySoundVolume() {
    // Before the sound manager exists there is nothing playing; it reads the volume itself.
    if (SoundManager* s = SoundManager::Existing()) s->ApplySoundVolume();
}
