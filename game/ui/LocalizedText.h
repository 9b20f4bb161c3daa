#pragma once
// Keeps a text on screen in the player's language: the Text of its object shows the table text
// of `key` (Strings.h) from the moment it wakes, and is written again whenever the language
// changes. Use Localize() when building an interface.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class LocalizedText : public eng::Component {
  public:
    std::string key;

    void Awake() override;
    void Refresh();
};

// Gives `text` the table text of `key` now and after every change of language; returns it.
eng::Text& Localize(eng::Text& text, const std::string& key);
