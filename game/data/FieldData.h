#pragma once
// The stored form of a record: one FieldData (name, type descriptor, value) per field, wrapped
// with the record's type into a FieldDataRepository. Entries are matched back by name, so a file
// written before a field existed loads (the field keeps its default) and entries of fields that
// no longer exist are ignored.
#include <optional>
#include <string>
#include <vector>

#include "data/SaveFileStore.h"
#include "data/StoredForm.h"

namespace DataManagement {

struct FieldData {
    std::string name;
    std::string type;  // the field's type descriptor (Codec<T>::Name)
    Json value;

    FieldData() = default;
    FieldData(std::string name, std::string type, Json value)
        : name(std::move(name)), type(std::move(type)), value(std::move(value)) {}
    bool operator==(const FieldData&) const = default;

    // The entry's stored bytes as Base64 text, and back (a line of the line save).
    std::string ToString() const;
    static LoadResult<FieldData> FromString(const std::string& text);
};

class FieldDataRepository {
  public:
    std::string objectType;                        // descriptor of the record type
    std::optional<std::vector<FieldData>> fields;  // absent in a new repository

    FieldDataRepository() = default;
    FieldDataRepository(std::vector<FieldData> fields, std::string objectType)
        : objectType(std::move(objectType)), fields(std::move(fields)) {}
    bool operator==(const FieldDataRepository&) const = default;

    // Logs "Type " and the record type, then returns the stored bytes as Base64 text.
    std::string ToString() const;
    static LoadResult<FieldDataRepository> FromString(const std::string& text);
};

const FieldTable<FieldData>& Layout(Tag<FieldData>);
const FieldTable<FieldDataRepository>& Layout(Tag<FieldDataRepository>);

// Entries for the fields of `table` (all, or only those marked as stored), in table order.
template <class T>
std::vector<FieldData> CollectFields(const T& target, const FieldTable<T>& table, bool storedOnly = false) {
    std::vector<FieldData> out;
    out.reserve(table.fields.size());
    for (auto& f : table.fields)
        if (!storedOnly || f.marker) out.emplace_back(f.name, f.type, f.get(target));
    return out;
}

// Puts entries back by name, in entry order; names the table does not hold are skipped. Stops at
// the first entry whose type or value does not fit its field, or whose value lies outside the
// field's limit (earlier entries stay applied, the refused one is not), and returns false with
// the reason, naming the field and the value, in `error`.
template <class T>
bool ApplyFields(T& target, const FieldTable<T>& table, const std::vector<FieldData>& entries,
                 std::string* error = nullptr) {
    for (const FieldData& e : entries) {
        const FieldSpec<T>* f = table.Find(e.name);
        if (!f) continue;
        std::string why;
        if (e.type != f->type || !f->set(target, e.value, &why)) {
            if (error)
                *error = "field " + e.name + ": " +
                         (why.empty() ? "a stored " + e.type + " does not fit " + f->type : why);
            return false;
        }
    }
    return true;
}

}  // namespace DataManagement
