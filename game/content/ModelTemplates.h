#pragma once
// Every model file of the content's models/ is also a template of its name that shows just the
// model, unless code registers a template of that name itself: the wild hive models the catalogue
// names ("WildHiveStump", "WildHiveHollowLog", "WildHiveRockNest"; a hive shows one at random) are
// such templates, and a designer adds a fourth by dropping its file in and naming it there.
#include <string>

namespace eng {
class Object;
}

namespace content {

// The content's models folder (ContentDir()/models), where eng::Models reads from.
void UseContentModels();
// Builds the model of that name under root, its materials taken from the game's own by name; false
// (and an error line) when there is no such model.
bool AddModel(eng::Object& root, const std::string& model);
// Registers the model templates (cheap to call again; templates are cleared by a world reset).
void RegisterModelTemplates();

}  // namespace content
