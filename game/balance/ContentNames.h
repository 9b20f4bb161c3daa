#pragma once
// The names the content files use that the game's code registers: templates (flower models, bee
// templates, wild hive models), the game's own materials and the interface's pictures. LoadContent
// resolves every such name against these when it is given them; start-up fills them after the
// registration (content::RegisterNamedContent), so a name that points at nothing stops the start
// instead of failing every frame later.
#include <functional>
#include <string>

struct ContentNames {
    std::function<bool(const std::string&)> hasTemplate;
    // A material made by the game's code. The catalogue makes its petal and bee body materials
    // from its own rows, so it must not reuse one of these names (it would recolour that one).
    std::function<bool(const std::string&)> isGameMaterial;
    std::function<bool(const std::string&)> hasSprite;
};
