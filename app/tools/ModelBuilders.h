#pragma once
// The model kit recipes that made the game's first model files (content/models/*.glb): each builds
// its model's parts under a root, as the game's templates once did. meadowhive-export models
// writes their files again.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Object;
}

struct ModelRecipe {
    std::string name;  // the model's file name and the template it stands for
    std::function<void(eng::Object& root)> build;
};

// The wild hives the catalogue names.
std::vector<ModelRecipe> HiveRecipes();
// The booster pickups' orbs and the teleport artifact's stone.
std::vector<ModelRecipe> BoosterRecipes();
// The keeper's figure.
std::vector<ModelRecipe> KeeperRecipes();
// The bonus chests' intact and broken looks.
std::vector<ModelRecipe> ChestRecipes();
// The flower models the catalogue names ("<name>Look").
std::vector<ModelRecipe> FlowerRecipes();
