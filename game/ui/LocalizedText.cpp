/*
 * Writes a table text into the Text beside it and again on each language change. Localize creates
 * or re-keys the component, then refreshes and subscribes it.
 */
#include "ui/LocalizedText.h"

#include "balance/Strings.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

void LocalizedText::Awake() {
    Refresh();
    Listen();
}

void LocalizedText::Listen() {
    // Awake and Localize may both come here; a second subscription would refresh twice per change.
    if (listening_) return;
    listening_ = true;
    Strings::languageChanged.Add(*this, [this] { Refresh(); });
}

void LocalizedText::Refresh() {
    if (eng::Text* t = GetComponent<eng::Text>()) t->text = Strings::Format(key, values);
}

eng::Text& Localize(eng::Text& text, const std::string& key, std::vector<std::string> values) {
    LocalizedText* l = text.GetComponent<LocalizedText>();
    if (!l) {
        l = &text.object().AddComponent<LocalizedText>(key, values);
    } else {
        l->key = key;
        l->values = std::move(values);
    }
    l->Refresh();  // at once, also inside a build that defers Awake
    l->Listen();
    return text;
}
