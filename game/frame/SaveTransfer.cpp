#include "frame/SaveTransfer.h"

#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "engine/host/Clipboard.h"
#include "frame/LoadManager.h"

SaveTransferOutcome CopySaveToClipboard() {
    if (!eng::Clipboard::SetText(PlayerDataManager::ExportText()))
        return {false, "The clipboard refused the save. Try again."};
    return {true, "Your save is on the clipboard."};
}

SaveTransferOutcome PasteSaveFromClipboard() {
    std::string why;
    if (!PlayerDataManager::ImportText(eng::Clipboard::GetText(), &why))
        return {false, "Not a save: " + why + "."};
    // Everything on the island was made from the old record: build the scene again from the new
    // one, as a start does (at the end of this frame).
    eng::World::Get().LoadScene(LoadManager::kGameScene);
    return {true, "Save loaded."};
}
