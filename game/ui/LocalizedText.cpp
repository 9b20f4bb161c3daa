#include "ui/LocalizedText.h"

#include "balance/Strings.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

void LocalizedText::Awake() {
    Refresh();
    Strings::languageChanged.Add(*this, [this] { Refresh(); });
}

void LocalizedText::Refresh() {
    if (eng::Text* t = GetComponent<eng::Text>()) t->text = Strings::Get(key);
}

eng::Text& Localize(eng::Text& text, const std::string& key) {
    LocalizedText& l = text.object().AddComponent<LocalizedText>();
    l.key = key;
    l.Refresh();  // at once, also inside a build that defers Awake
    return text;
}
