#pragma once
// Between the audio system and its sources (engine/audio only).
namespace eng {
class AudioSource;
namespace audio_detail {
void Track(AudioSource& s);
// Opens the default device on first use; true when there is one.
bool EnsureDevice();
}  // namespace audio_detail
}  // namespace eng
