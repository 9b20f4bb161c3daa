/*
 * Keeps template builders in one map by name and runs them to make object trees. Both ways to
 * instantiate share one build path, which creates the root, sets its pose and lets the builder
 * fill it, while a build scope holds back waking until the outermost build ends.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
// Built at first use, so another file's static initialiser can register a template whatever the
// initialisation order.
std::map<std::string, TemplateBuilder>& Table() {
    static std::map<std::string, TemplateBuilder> t;
    return t;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) { Table()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Table().count(name) != 0; }
std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}
void Templates::Clear() { Table().clear(); }

namespace {
// Runs the builder on a fresh root under `parent`; `place` sets the root's pose first.
template <class Place>
Object* Build(const std::string& name, Transform* parent, Place place) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Error("no template named " + name);
        return nullptr;
    }
    // A copy, because the builder may replace or clear its own table entry while it runs.
    auto builder = it->second;
    BuildScope scope;
    Object& o = World::Get().CreateObject(name, parent);
    place(o.transform);
    builder(o);
    return &o;
}
}  // namespace

Object* Instantiate(const std::string& name, vec3 position, quat rotation, Transform* parent) {
    return Build(name, parent, [&](Transform& t) {
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

Object* InstantiateLocal(const std::string& name, Transform& parent) {
    return Build(name, &parent, [](Transform&) {});
}

}  // namespace eng
