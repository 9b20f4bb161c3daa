#pragma once
// The texts a player reads, in English and Chinese: one table per language in content/strings/
// (en.json, zh.json), each a flat object of key → text. Texts the system itself defines (the
// island sign "岛屿 ", "奖励岛", the log lines) are not in the tables and stay as they are.
//
// What a designer can rely on:
// - Both tables hold exactly the same keys: a key missing from one, an empty text or a value that
//   is not a text stops the start with the file, the key and the reason, as other content does.
// - Get answers in the current language. A key in no table answers the key itself (logged once),
//   so a forgotten key shows on screen instead of a blank.
// - A text with a number or a name in it marks the place with {0}, {1} ... (as many as it needs);
//   Format puts the values there, already formatted by the caller (numbers by GameExtensions).
//   A key's two texts use the same marks, in whatever order the language wants them; tables
//   whose marks differ stop the start.
// - SetLanguage raises languageChanged; every text on screen that comes from a table listens
//   and is written again, so switching needs no restart.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

enum class Language { English, Chinese };

class Strings {
  public:
    static const std::string& Get(std::string_view key);
    static const std::string& Get(std::string_view key, Language language);
    // The key's text in the current language with value i in place of each {i}; a mark without
    // a value stays as it is.
    static std::string Format(std::string_view key, const std::vector<std::string>& values);
    // How wide the key's longest text is, in average Latin letters (a CJK character counts as
    // about two): for boxes sized once that must hold the text in either language.
    static float WidestInEms(std::string_view key);
    static Language language();
    static void SetLanguage(Language language);
    // The player's language from a system locale such as "zh_CN.UTF-8" or "en_GB": Chinese for
    // any "zh", English for everything else.
    static Language FromLocale(std::string_view locale);
    // The language's code, as its table's file is named: "en", "zh".
    static const char* Code(Language language);

    // Reads and checks both tables of `contentDir`/strings; they replace the loaded ones only
    // when both are sound. False with "<file>: <pointer>: <what>" in `error` otherwise.
    static bool Load(const std::string& contentDir, std::string* error);

    // Raised by a language change; localized texts and the upgrade buttons answer.
    static inline eng::Event<> languageChanged;
};
