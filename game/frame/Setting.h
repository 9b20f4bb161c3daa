#pragma once
// The player's settings panel: music and vibration switches kept in the preference store
// ("music_On", "vibrateOn", 1 on / 0 off). The panel must start active in the scene so that its
// creation loads both switches (writing both keys); at its first frame it hides itself and is shown
// only through OpenSetting.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Setting : public eng::Component {
  public:
    // Set by whoever builds the panel. The two buttons are bound to the Tapped operations.
    eng::Ref<eng::Object> music, musicOngo, musicOffgo;
    eng::Ref<eng::Object> Vibrate, VibrateOngo, VibrateOffgo;

    static constexpr const char* kMusicKey = "music_On";
    static constexpr const char* kVibrateKey = "vibrateOn";

    void Awake() override;
    void Start() override;

    void OpenSetting();
    void CloseSetting();
    void MusicButtonTapped();
    void VibrateButtonTapped();

    bool musicOn() const { return musicOn_; }
    void setMusicOn(bool on);
    bool vibrateOn() const { return vibrateOn_; }
    void setVibrateOn(bool on);

  private:
    bool musicOn_ = false;
    bool vibrateOn_ = false;
};
