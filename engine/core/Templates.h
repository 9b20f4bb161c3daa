#pragma once
// Templates: builders registered by name that make an object tree. Instantiate runs the builder on
// a fresh root, so every instance is an independent copy. Awake/OnEnable of everything the builder
// adds run after the builder returns, so components may look up their siblings in Awake.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;
class Transform;

using TemplateBuilder = std::function<void(Object& root)>;

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
};

// Returns null (and logs an error) when no template has that name.
Object* Instantiate(const std::string& templateName, vec3 position = vec3(0.0f), quat rotation = quat(1, 0, 0, 0),
                    Transform* parent = nullptr);
// The same, placed at the parent's origin in the parent's own space (local pose identity), with no
// trip through world space: right for a part that belongs to its holder whatever the holder's
// scale is at that moment.
Object* InstantiateLocal(const std::string& templateName, Transform& parent);

}  // namespace eng
