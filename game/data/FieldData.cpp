/*
 * Gives the two types of the stored form field tables like those of the game records, and turns
 * them to Base64 text and back through SaveFileStore. Each table is built on the first call and
 * shared by reference afterwards.
 */
#include "data/FieldData.h"

#include "engine/core/Log.h"

namespace DataManagement {

const FieldTable<FieldData>& Layout(Tag<FieldData>) {
    // No field here has a limit: an entry's type and range are checked when ApplyFields puts it
    // into the record, against that record's own table.
    static const FieldTable<FieldData> table{"FieldData",
                                             {
                                                 MH_FIELD(FieldData, name),
                                                 MH_FIELD(FieldData, type),
                                                 MH_FIELD(FieldData, value),
                                             }};
    return table;
}

const FieldTable<FieldDataRepository>& Layout(Tag<FieldDataRepository>) {
    static const FieldTable<FieldDataRepository> table{"FieldDataRepository",
                                                       {
                                                           MH_FIELD(FieldDataRepository, objectType),
                                                           MH_FIELD(FieldDataRepository, fields),
                                                       }};
    return table;
}

std::string FieldData::ToString() const {
    return SaveFileStore::SerializeToString(*this);
}

// A failed read is reported in the result, so test ok() before using the value.
LoadResult<FieldData> FieldData::FromString(const std::string& text) {
    return SaveFileStore::LoadPreferencesBase64<FieldData>(text);
}

std::string FieldDataRepository::ToString() const {
    eng::Log::Info("Type " + objectType);
    return SaveFileStore::SerializeToString(*this);
}

LoadResult<FieldDataRepository> FieldDataRepository::FromString(const std::string& text) {
    return SaveFileStore::LoadPreferencesBase64<FieldDataRepository>(text);
}

}  // namespace DataManagement
