#include "audio/Sounds.h"

#include <filesystem>
#include <map>

#include "balance/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace content {
namespace {

// Clips by their file, kept for the whole process and never destroyed: a clip freed during exit
// would hand its device buffer back to an audio system that may already be gone.
std::map<std::string, std::shared_ptr<eng::AudioClip>>& Loaded() {
    static auto& loaded = *new std::map<std::string, std::shared_ptr<eng::AudioClip>>();
    return loaded;
}

// The clip of one file, read on its first request (or again when `fresh`); null with the reason
// otherwise.
std::shared_ptr<eng::AudioClip> Read(const std::string& name, const std::string& file, std::string& error,
                                     bool fresh) {
    if (auto it = Loaded().find(file); it != Loaded().end() && !fresh) return it->second;
    std::string why;
    auto clip = eng::AudioClip::ReadWav(name, file, &why);
    if (!clip && why == "missing") {
        error = file + ": missing (the game plays this sound)";
        return nullptr;
    }
    if (clip && clip->frames() == 0) {
        clip = nullptr;
        why = "no samples";
    }
    if (!clip) {
        error = file + ": " + why;
        return nullptr;
    }
    Loaded()[file] = clip;
    return clip;
}

}  // namespace

std::string SoundFile(const std::string& contentDir, const std::string& name) {
    return (std::filesystem::path(contentDir) / "sounds" / (name + ".wav")).string();
}

std::shared_ptr<eng::AudioClip> Sound(const std::string& name) {
    std::string error;
    auto clip = Read(name, SoundFile(ContentDir(), name), error, false);
    if (!clip) eng::Log::Error("no sound named " + name + ": " + error);
    return clip;
}

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const char* n : sound::kSteps) names.push_back(n);
    for (const char* n : sound::kAttacks) names.push_back(n);
    names.insert(names.end(), {sound::kSell, sound::kButtonClick, sound::kBonusFlowerDeath, sound::kBeesHum,
                               sound::kBackgroundMusic});
    return names;
}

bool IsLoopSound(const std::string& name) {
    return name == sound::kBeesHum || name == sound::kBackgroundMusic;
}

bool LoadSounds(const std::string& contentDir, std::string* error) {
    for (const std::string& name : SoundNames()) {
        std::string why;
        if (!Read(name, SoundFile(contentDir, name), why, true)) {
            if (error) *error = why;
            return false;
        }
    }
    return true;
}

}  // namespace content
