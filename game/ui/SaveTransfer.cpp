/*
 * Moves the progress through the clipboard as text and turns each result, taken or refused, into a
 * sentence for the caller to show.
 */
#include "ui/SaveTransfer.h"

#include "balance/Strings.h"
#include "data/PlayerDataManager.h"
#include "engine/host/Clipboard.h"

SaveTransferOutcome CopySaveToClipboard() {
    if (!eng::Clipboard::SetText(PlayerDataManager::ExportText()))
        return {false, Strings::Get("save.copyRefused")};
    return {true, Strings::Get("save.copied")};
}

SaveTransferOutcome PasteSaveFromClipboard() {
    std::string why;
    // On a refusal, `why` goes into the message as the reason.
    if (!PlayerDataManager::ImportText(eng::Clipboard::GetText(), &why))
        return {false, Strings::Format("save.notASave", {why})};
    return {true, Strings::Get("save.loaded")};
}
