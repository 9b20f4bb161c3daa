#pragma once
// Field tables of the progress record and the records it holds (for code that reads or writes the
// stored form: the store itself, tests, tools). Pulls in nlohmann::json through StoredForm.h.
#include "data/FieldData.h"
#include "data/GameTypes.h"
#include "data/PlayerDataManager.h"
#include "data/StoredForm.h"

namespace DataManagement {

const FieldTable<Currency>& Layout(Tag<Currency>);
const FieldTable<BeesData>& Layout(Tag<BeesData>);
const FieldTable<RespawnData>& Layout(Tag<RespawnData>);
const FieldTable<BoosterData>& Layout(Tag<BoosterData>);
const FieldTable<PlayerDataManager>& Layout(Tag<PlayerDataManager>);

}  // namespace DataManagement
