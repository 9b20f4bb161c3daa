#pragma once
// The game's sounds, synthesised in code (there are no sound files): short soft-edged effects and
// two seamless loops. Each clip is made on its first request and shared afterwards, so every
// source that plays "Sell" plays the same samples.
//
// What a designer can rely on: every effect starts and ends at silence (no clicks), peaks stay
// modest (at most about half of full scale, music and hum lower still), and the two loops
// ("BeesHum", "BackgroundMusic") join their end to their start without a step in the wave.
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

namespace content {

namespace sound {
inline constexpr const char* kSteps[] = {"Step0", "Step1", "Step2", "Step3"};
inline constexpr const char* kAttacks[] = {"Attack0", "Attack1", "Attack2"};
inline constexpr const char* kSell = "Sell";                          // coin chime
inline constexpr const char* kButtonClick = "ButtonClick";            // soft blip
inline constexpr const char* kBonusFlowerDeath = "BonusFlowerDeath";  // rising sparkle
inline constexpr const char* kBeesHum = "BeesHum";                    // loop
inline constexpr const char* kBackgroundMusic = "BackgroundMusic";    // loop
}  // namespace sound

// The clip of that name, or null (and an error line) when there is none.
std::shared_ptr<eng::AudioClip> Sound(const std::string& name);
// Every name Sound() knows, effects first, the loops last.
std::vector<std::string> SoundNames();
// True for the clips meant to be played looping.
bool IsLoopSound(const std::string& name);

}  // namespace content
