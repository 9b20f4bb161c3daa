#pragma once
// The game's sound: five audio players on the manager's own object (short effects, music, the bee
// hum, footsteps, attacks) and the operations that animation, button and gameplay cues call.
//
// What a designer can rely on:
// - The players exist from AfterInit on; every play operation before that does nothing.
// - Background music plays only while the music setting is on (data/PlayerSettings.h: a stored
//   1; the settings panel writes it before this manager starts).
// - Every other sound plays at the player's sound volume (the same settings); the bee hum and
//   the effects player follow a change at once, steps and attacks from their next sound on.
// - The bee hum starts at AfterInit when the record holds bees, and later as soon as the record
//   gains its first bees (it stops again if the record loses them all).
// - Footsteps and attacks never overlap themselves: asking while one plays changes nothing
//   audible, so a cue may ask every frame. Each new one gets its own random volume and pitch.
// - Sell, button and bonus-flower sounds share one player: a new one cuts the one before.
// - Without a sound card everything behaves the same, silently (the engine's audio fallback).
//
// The clip and range fields start with the shipped sounds and ranges; a designer may replace any.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class SoundManager : public Singleton<SoundManager> {
  public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    std::vector<Clip> soundSteps;
    std::vector<Clip> soundAttack;
    Clip soundSell;
    Clip soundButtonClick;
    Clip soundBonusFlowerDeath;
    Clip soundBees;        // looping
    Clip soundBackGround;  // looping

    float minStepVolume = 0.25f, maxStepVolume = 0.4f;
    float minStepPitch = 0.9f, maxStepPitch = 1.1f;
    float minAttackVolume = 0.4f, maxAttackVolume = 0.55f;
    float minAttackPitch = 0.92f, maxAttackPitch = 1.12f;

    SoundManager();

    void Initialize() override {}
    // Adds the five players (effects, music, bees, steps, attack, in that order), starts the
    // music and, when the record holds bees, the hum. Also hooks the gameplay cues (SoundCues).
    void AfterInit() override;

    void PlayBackGround();
    void StopBackGround();
    void PlayBees();
    void PlaySteps();
    void PlayAttack();
    void PlaySell();
    void PlayButton();
    void PlayBonusFlowerDeath();
    // The player changed the sound volume: the players that are sounding follow at once.
    void ApplySoundVolume();
    // The player's sound volume, 0..1.
    static float SoundVolume();

    // The players, null before AfterInit (for cues and tests).
    eng::AudioSource* effectsPlayer() const { return effects_.get(); }
    eng::AudioSource* musicPlayer() const { return music_.get(); }
    eng::AudioSource* beesPlayer() const { return bees_.get(); }
    eng::AudioSource* stepsPlayer() const { return steps_.get(); }
    eng::AudioSource* attackPlayer() const { return attack_.get(); }

  private:
    void PlayVaried(eng::AudioSource* player, const std::vector<Clip>& clips, float minVolume,
                    float maxVolume, float minPitch, float maxPitch);
    void PlayEffect(const Clip& clip);
    void FollowRecordBees();

    eng::Ref<eng::AudioSource> effects_, music_, bees_, steps_, attack_;
};
