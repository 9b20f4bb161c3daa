#pragma once
// The game's sounds are files of the content folder: sounds/<name>.wav for each name below (PCM
// WAV, 8, 16 or 24 bit or 32-bit float, mono or stereo, any rate). A sound designer swaps a sound
// by replacing its file; the first set was written by the synthesiser tool (app/tools).
//
// Each clip is read once and shared afterwards, so every source that plays "Sell" plays the same
// samples. Start-up reads them all (LoadSounds) and stops on a missing or unreadable one, so the
// game never meets a silent hole in play.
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

// The clip of that name from the current content folder (ContentDir()), or null (and an error
// line) when its file is missing or is no WAV file the game reads.
std::shared_ptr<eng::AudioClip> Sound(const std::string& name);
// Every name Sound() knows, effects first, the loops last.
std::vector<std::string> SoundNames();
// True for the clips the sound manager plays looping: their files should join end to start.
bool IsLoopSound(const std::string& name);
// The file a sound is read from.
std::string SoundFile(const std::string& contentDir, const std::string& name);

// Reads every sound file of contentDir afresh (the clips Sound() then hands out); false at the first
// file that is missing or unreadable, with *error "<file>: <reason>".
bool LoadSounds(const std::string& contentDir, std::string* error);

}  // namespace content
