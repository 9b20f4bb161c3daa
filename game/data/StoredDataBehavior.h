#pragma once
// Base of scene components that hand some of their fields out as a FieldDataRepository and take
// them back. T : StoredDataBehavior<T> lists its fields in Layout(Tag<T>); the ones made with
// StoredField / MH_STORED_FIELD carry the stored-data marker and are the ones GetData collects.
// SetData accepts an entry for any listed field. Reusable infrastructure; no game class uses it.
#include "data/FieldData.h"
#include "engine/core/Component.h"

using DataManagement::StoredDataAttribute;

template <class T>
class StoredDataBehavior : public eng::Component {
  public:
    DataManagement::FieldDataRepository GetData() const {
        const auto& table = Table();
        return {DataManagement::CollectFields(static_cast<const T&>(*this), table, true), table.typeName};
    }
    // False at the first entry whose value does not fit its field (earlier entries stay applied).
    bool SetData(const DataManagement::FieldDataRepository& repository, std::string* error = nullptr) {
        if (!repository.fields) return true;
        return DataManagement::ApplyFields(static_cast<T&>(*this), Table(), *repository.fields, error);
    }

  private:
    static const DataManagement::FieldTable<T>& Table() { return Layout(DataManagement::Tag<T>{}); }
};
