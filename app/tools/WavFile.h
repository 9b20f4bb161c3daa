#pragma once
// Writes a clip as a 16-bit PCM WAV file, the form the game's sound reader takes
// (eng::AudioClip::ParseWav reads it back sample for sample).
#include <string>

#include "engine/audio/AudioClip.h"

namespace export_tool {

// False when the file cannot be written.
bool WriteWav(const eng::AudioClip& clip, const std::string& path);

}  // namespace export_tool
