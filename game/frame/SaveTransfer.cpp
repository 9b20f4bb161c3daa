#include "frame/SaveTransfer.h"

#include "balance/Strings.h"
#include "data/PlayerDataManager.h"
#include "engine/core/World.h"
#include "engine/host/Clipboard.h"
#include "frame/LoadManager.h"

SaveTransferOutcome CopySaveToClipboard() {
    if (!eng::Clipboard::SetText(PlayerDataManager::ExportText()))
        return {false, Strings::Get("save.copyRefused")};
    return {true, Strings::Get("save.copied")};
}

SaveTransferOutcome PasteSaveFromClipboard() {
    std::string why;
    if (!PlayerDataManager::ImportText(eng::Clipboard::GetText(), &why))
        return {false, Strings::Get("save.notASave") + why};
    // Everything on the island was made from the old record: build the scene again from the new
    // one, as a start does (at the end of this frame).
    eng::World::Get().LoadScene(LoadManager::kGameScene);
    return {true, Strings::Get("save.loaded")};
}
