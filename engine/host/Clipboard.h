#pragma once
// The system clipboard, for texts the player carries out of the game and back (the save
// transfer). The desktop view installs SDL's clipboard while its window is open; without one
// (headless, tests, a closed window) the clipboard is a text kept in this process, so copying and
// pasting still pair up. Main thread only.
#include <functional>
#include <string>

namespace eng {

class Clipboard {
  public:
    // Writes the text; false when the system refused it.
    using Writer = std::function<bool(const std::string& text)>;
    // The clipboard's text ("" when it holds none).
    using Reader = std::function<std::string()>;

    // Null functions go back to the in-process clipboard (the view closing).
    static void Install(Writer writer, Reader reader);
    static bool SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace eng
