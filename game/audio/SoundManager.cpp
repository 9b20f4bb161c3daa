#include "audio/SoundManager.h"

#include "audio/SoundCues.h"
#include "audio/Sounds.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

SoundManager::SoundManager() {
    for (const char* n : content::sound::kSteps) soundSteps.push_back(content::Sound(n));
    for (const char* n : content::sound::kAttacks) soundAttack.push_back(content::Sound(n));
    soundSell = content::Sound(content::sound::kSell);
    soundButtonClick = content::Sound(content::sound::kButtonClick);
    soundBonusFlowerDeath = content::Sound(content::sound::kBonusFlowerDeath);
    soundBees = content::Sound(content::sound::kBeesHum);
    soundBackGround = content::Sound(content::sound::kBackgroundMusic);
}

void SoundManager::AfterInit() {
    // Once only: a second call must not stack another set of players on the object.
    if (!effects_) {
        eng::Object& o = object();
        effects_ = &o.AddComponent<eng::AudioSource>();
        music_ = &o.AddComponent<eng::AudioSource>();
        bees_ = &o.AddComponent<eng::AudioSource>();
        steps_ = &o.AddComponent<eng::AudioSource>();
        attack_ = &o.AddComponent<eng::AudioSource>();
        PlayerDataManager::beesChanged.Add(*this, [this] { FollowRecordBees(); });
    }
    PlayBackGround();
    if (Record().GetBeesCount() > 0) PlayBees();
    if (!GetComponent<SoundCues>()) object().AddComponent<SoundCues>();
}

namespace {
// Gives the player its looping clip; true when there is one to play.
bool SetLoop(eng::AudioSource* player, const SoundManager::Clip& clip) {
    if (!player) return false;
    player->clip = clip;
    if (!clip) return false;
    player->loop = true;
    return true;
}
}  // namespace

void SoundManager::PlayBackGround() {
    if (SetLoop(music_.get(), soundBackGround) && kMusicSetting.IsOn()) music_->Play();
}

void SoundManager::StopBackGround() {
    if (eng::AudioSource* m = music_.get()) m->Stop();
}

void SoundManager::PlayBees() {
    if (!SetLoop(bees_.get(), soundBees)) return;
    bees_->volume = SoundVolume();
    bees_->Play();
}

float SoundManager::SoundVolume() {
    return float(kSoundVolumeSetting.Get()) / 100.0f;
}

void SoundManager::ApplySoundVolume() {
    // Steps and attacks are short: they take the new volume with their next sound.
    float v = SoundVolume();
    for (eng::AudioSource* p : {effects_.get(), bees_.get()})
        if (p) p->volume = v;
}

// The record's bees come and go with hires, merges and resets: the hum follows them, without
// restarting while it already plays.
void SoundManager::FollowRecordBees() {
    eng::AudioSource* b = bees_.get();
    if (!b) return;
    bool hasBees = Record().GetBeesCount() > 0;
    if (hasBees && !b->isPlaying()) PlayBees();
    if (!hasBees && b->isPlaying()) b->Stop();
}

void SoundManager::PlayVaried(eng::AudioSource* player, const std::vector<Clip>& clips, float minVolume,
                              float maxVolume, float minPitch, float maxPitch) {
    if (!player) return;
    // The clip is drawn every time, also while the last one still sounds; the new one is heard
    // only when it gets to start.
    player->clip =
        clips.empty() ? nullptr : clips[static_cast<size_t>(eng::Random::Range(0, int(clips.size())))];
    if (!player->clip || player->isPlaying()) return;
    player->volume = eng::Random::Range(minVolume, maxVolume) * SoundVolume();
    player->pitch = eng::Random::Range(minPitch, maxPitch);
    player->Play();
}

void SoundManager::PlaySteps() {
    PlayVaried(steps_.get(), soundSteps, minStepVolume, maxStepVolume, minStepPitch, maxStepPitch);
}

void SoundManager::PlayAttack() {
    PlayVaried(attack_.get(), soundAttack, minAttackVolume, maxAttackVolume, minAttackPitch, maxAttackPitch);
}

void SoundManager::PlayEffect(const Clip& clip) {
    eng::AudioSource* e = effects_.get();
    if (!e) return;
    e->clip = clip;
    e->volume = SoundVolume();
    if (e->clip) e->Play();
}

void SoundManager::PlaySell() {
    PlayEffect(soundSell);
}
void SoundManager::PlayButton() {
    PlayEffect(soundButtonClick);
}
void SoundManager::PlayBonusFlowerDeath() {
    PlayEffect(soundBonusFlowerDeath);
}
