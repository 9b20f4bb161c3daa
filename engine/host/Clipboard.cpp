/*
 * Hands clipboard text to the installed functions, or to a string in this process when none are
 * installed.
 */
#include "engine/host/Clipboard.h"

#include <utility>

namespace eng {
namespace {
Clipboard::Writer& InstalledWriter() {
    static Clipboard::Writer w;
    return w;
}
Clipboard::Reader& InstalledReader() {
    static Clipboard::Reader r;
    return r;
}
std::string& LocalText() {
    static std::string text;
    return text;
}
}  // namespace

void Clipboard::Install(Writer writer, Reader reader) {
    InstalledWriter() = std::move(writer);
    InstalledReader() = std::move(reader);
}

bool Clipboard::SetText(const std::string& text) {
    // An empty writer tests false. Install leaves the local string alone, so its text is back once
    // the functions are gone.
    if (InstalledWriter()) return InstalledWriter()(text);
    LocalText() = text;
    return true;
}

std::string Clipboard::GetText() {
    if (InstalledReader()) return InstalledReader()();
    return LocalText();
}

}  // namespace eng
