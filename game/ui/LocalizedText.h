#pragma once
// Keeps a text on screen in the player's language: the Text of its object shows the table text
// of `key` (Strings.h) from the moment it wakes, and is written again whenever the language
// changes, also while it is hidden (a panel built hidden shows the current language when it
// opens). A text with marks ({0} ...) shows `values` in them, so a number in a sentence keeps
// its place when the sentence changes language. Use Localize() when building an interface.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class LocalizedText : public eng::Component {
  public:
    LocalizedText() = default;
    // With its key from the start, so that it wakes showing its text (AddComponent wakes at once).
    LocalizedText(std::string key, std::vector<std::string> values)
        : key(std::move(key)), values(std::move(values)) {}

    std::string key;  // a table key; an empty one is a build fault and logged as such
    std::vector<std::string> values;

    void Awake() override;
    void Refresh();
    // Follows the language from now on, before the text first wakes too; once.
    void Listen();

  private:
    bool listening_ = false;
};

// Gives `text` the table text of `key` (with `values` in its marks) now and after every change of
// language; returns it. Calling it again on the same text changes its key and values.
eng::Text& Localize(eng::Text& text, const std::string& key, std::vector<std::string> values = {});
