/*
 * Points the engine's model loader at the content's folder, builds models under an object with the
 * game's materials, and registers a template for each model name that has none. The folder must be
 * set before names or models are read.
 */
#include "content/ModelTemplates.h"

#include "balance/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Models.h"
#include "world/MaterialLibrary.h"

namespace content {

void UseContentModels() {
    eng::Models::SetFolder(ContentDir() + "/models");
}

bool AddModel(eng::Object& root, const std::string& model) {
    if (eng::Models::folder().empty()) UseContentModels();  // a test that builds one template alone
    eng::ModelPtr m = eng::Models::Get(model);
    if (!m) return false;
    eng::InstantiateModel(*m, root, [](const std::string& name) {
        return MaterialLibrary::Has(name) ? MaterialLibrary::Get(name) : nullptr;
    });
    return true;
}

void RegisterModelTemplates() {
    UseContentModels();
    // A template already registered under the name is kept, so code that wants its own must
    // register it first.
    for (const std::string& name : eng::Models::Names())
        if (!eng::Templates::Has(name))
            eng::Templates::Register(name, [name](eng::Object& root) { AddModel(root, name); });
}

}  // namespace content
