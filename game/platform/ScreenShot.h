#pragma once
// The developer's screenshot key: in a developer build (the record's debugMode), each press of
// the space key asks for a picture of the next drawn frame at `multiply` times the screen's
// resolution, written into the data folder as "screenshot" + N + ".png", N a 32-bit number made
// from the current UTC time (the low 32 bits of its tick count XOR the upper 32). Headless no
// frame is drawn and the request waits.
#include <string>

#include "engine/core/Component.h"

class ScreenShot : public eng::Component {
  public:
    int multiply = 1;   // the screenshot size factor
    int shotCount = 0;  // screenshots taken

    void Update() override;
    // The file the next picture would go to, for the current UTC time.
    static std::string FileName();
};
