#pragma once
// Carrying the progress to another device or install: the settings panel's "Copy save" and
// "Paste save". The text is the record store's Base64 form (DataManager::ExportText).
//
// What a player can rely on:
// - Copy puts the whole progress, as it is this moment, on the clipboard.
// - Paste takes the clipboard's text only when it is a whole, valid record (the checks a save file
//   gets at start); the progress it replaces stays as the record's backup. Everything on the
//   island was made from the old record, so the caller has the game scene built again from the new
//   one (Setting::saveImported). A refused text changes nothing.
// Each returns the sentence the panel shows.
#include <string>

struct SaveTransferOutcome {
    bool ok = false;
    std::string message;
};

SaveTransferOutcome CopySaveToClipboard();
SaveTransferOutcome PasteSaveFromClipboard();
