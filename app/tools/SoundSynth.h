#pragma once
// The synthesiser that made the game's first sounds (content/sounds/*.wav): short soft-edged
// effects and two seamless loops, each a mix of plucked and gliding notes. The game reads the files;
// this stays as the tool that can write them again (meadowhive-export sounds).
//
// What the mixes keep: every effect starts and ends at silence (no clicks), peaks stay modest (at
// most about half of full scale, music and hum lower still), and the two loops join their end to
// their start without a step in the wave.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sound_synth {

struct SynthSound {
    std::string name;  // as the game asks for it (audio/Sounds.h)
    std::shared_ptr<eng::AudioClip> clip;
};

// Every sound the game plays, in the order of content::SoundNames().
std::vector<SynthSound> SynthesiseSounds();

}  // namespace sound_synth
