// meadowhive-export: writes content files from the procedural tools that made the first ones.
//
//   meadowhive-export sounds CONTENT_DIR    the synthesised sounds as CONTENT_DIR/sounds/<name>.wav
//   meadowhive-export icons CONTENT_DIR     the painted icons as CONTENT_DIR/icons/<name>.png
//   meadowhive-export models CONTENT_DIR    the model kit's models as CONTENT_DIR/models/<name>.glb
//
// The game never runs these; they are kept so a file can be made again from its recipe.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/IconPaint.h"
#include "app/tools/ModelBuilders.h"
#include "app/tools/SoundSynth.h"
#include "app/tools/WavFile.h"
#include "audio/Sounds.h"
#include "balance/Content.h"
#include "content/GameContent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ModelFile.h"
#include "engine/render/ImageFile.h"
#include "ui/Icons.h"

namespace {

int ExportSounds(const std::filesystem::path& content) {
    std::error_code ec;
    std::filesystem::create_directories(content / "sounds", ec);
    for (const sound_synth::SynthSound& s : sound_synth::SynthesiseSounds()) {
        std::string file = content::SoundFile(content.string(), s.name);
        if (!export_tool::WriteWav(*s.clip, file)) {
            std::fprintf(stderr, "meadowhive-export: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}

int ExportIcons(const std::filesystem::path& content) {
    std::error_code ec;
    std::filesystem::create_directories(content / "icons", ec);
    for (const icon_paint::PaintedIcon& i : icon_paint::PaintIcons()) {
        std::string file = IconFile(content.string(), i.name);
        if (!eng::WritePng(*i.picture, file)) {
            std::fprintf(stderr, "meadowhive-export: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}

// Each recipe built in a world of its own, its parts' materials named as the game's own (so the file
// names them and the game draws them with its materials.json), then written as one .glb.
int ExportModels(const std::filesystem::path& content) {
    std::error_code ec;
    std::filesystem::create_directories(content / "models", ec);
    SetContentDirOverride(content.string());
    std::vector<ModelRecipe> recipes = HiveRecipes();
    for (ModelRecipe& r : BoosterRecipes()) recipes.push_back(std::move(r));
    for (ModelRecipe& r : KeeperRecipes()) recipes.push_back(std::move(r));
    for (ModelRecipe& r : ChestRecipes()) recipes.push_back(std::move(r));
    for (ModelRecipe& r : FlowerRecipes()) recipes.push_back(std::move(r));
    for (const ModelRecipe& recipe : recipes) {
        eng::World::Reset();
        content::RegisterMaterials();
        eng::Object& root = eng::CreateObject(recipe.name);
        recipe.build(root);
        std::string file = (content / "models" / (recipe.name + ".glb")).string(), error;
        if (!eng::WriteModel(eng::ModelOf(root, recipe.name), file, &error)) {
            std::fprintf(stderr, "meadowhive-export: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc == 3 ? argv[1] : "";
    if (what == "sounds") return ExportSounds(argv[2]);
    if (what == "icons") return ExportIcons(argv[2]);
    if (what == "models") return ExportModels(argv[2]);
    std::fprintf(stderr, "usage: meadowhive-export sounds|icons|models CONTENT_DIR\n");
    return 2;
}
