/*
 * Keeps shared materials in one map by name, inside a static Library that Lib creates on first
 * use. Get answers an unknown name with null, while GetOrCreate registers a new material, so Get
 * finds that name from then on. A world reset empties both the map and the set of reported names.
 */
#include "world/MaterialLibrary.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
struct Library {
    std::map<std::string, eng::MaterialPtr> byName;
    std::set<std::string> reported;
};
Library& Lib() {
    static Library lib;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        eng::World::AddResetHook([] {
            Lib().byName.clear();
            Lib().reported.clear();
        });
    }
    return lib;
}
}  // namespace

void MaterialLibrary::Register(const std::string& name, eng::MaterialPtr material) {
    // Only a nameless material takes the name, so one registered under two names keeps the first.
    if (material && material->name.empty()) material->name = name;
    Lib().byName[name] = std::move(material);
}

eng::MaterialPtr MaterialLibrary::Get(const std::string& name) {
    auto it = Lib().byName.find(name);
    if (it != Lib().byName.end()) return it->second;
    if (!name.empty() && Lib().reported.insert(name).second) eng::Log::Error("unknown material: " + name);
    return nullptr;
}

eng::MaterialPtr MaterialLibrary::GetOrCreate(const std::string& name, eng::vec4 color) {
    auto it = Lib().byName.find(name);
    if (it != Lib().byName.end()) return it->second;
    auto m = eng::Material::Create("Lit", color);
    Register(name, m);
    return m;
}

bool MaterialLibrary::Has(const std::string& name) {
    return Lib().byName.count(name) != 0;
}

std::vector<std::string> MaterialLibrary::Names() {
    std::vector<std::string> out;
    for (auto& [n, m] : Lib().byName) out.push_back(n);
    return out;
}

void MaterialLibrary::Clear() {
    // Leaves the reported names alone, so a name already logged stays quiet after this, unlike
    // after a world reset.
    Lib().byName.clear();
}
