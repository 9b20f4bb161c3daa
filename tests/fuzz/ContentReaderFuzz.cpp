// Fuzz target for the content reader: whatever bytes a content file holds, reading them as the
// tuning, the catalogue, an island file, the variants, the materials or a glTF model never crashes
// or throws; a refusal is one
// short line that names the file and a place in it; and what is accepted keeps the promises the
// game relies on (finite values in range, the tables it indexes not empty, the base on its island).
// Names are resolved against the game's real registrations, as at start-up.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "balance/ContentReader.h"
#include "content/GameContent.h"
#include "engine/render/ModelFile.h"
#include "engine/core/Log.h"

using namespace content_reader;

namespace {

// The shipped content: the catalogue islands pin into, the formulas and islands variants name.
const BalanceContent& Shipped() {
    static const BalanceContent* content = [] {
        std::string error;
        if (!LoadContent(MEADOWHIVE_CONTENT_DIR, &error)) __builtin_trap();
        return LoadedContent();
    }();
    return *content;
}
const ContentNames& Names() {
    static const ContentNames names = content::RegisterNamedContent();
    return names;
}

// A broken promise: says which, then stops the run as a finding.
void Broken(const char* check, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, line, check);
    __builtin_trap();
}
#define Expect(check) ((check) ? void() : Broken(#check, __LINE__))

bool Finite(eng::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A refused read gives one line: "<file>: /<pointer>: <reason>", short whatever the input was.
void CheckRefusal(const Reader& r) {
    const std::string& e = r.error();
    Expect(e.rfind(r.file() + ": /", 0) == 0);
    Expect(e.find('\n') == std::string::npos && e.find('\r') == std::string::npos);
    Expect(e.size() < 2000);
}

void CheckCatalogue(const CatalogueTables& t) {
    Expect(!t.currenciesData.empty() && !t.flowerModelsData.empty() && !t.bonusFlowerModelsData.empty() &&
           !t.wildBeeHiveModels.empty() && t.beeTypesData.size() == 3 && t.rewardSprites.size() == 4);
    for (const CurrencyData& c : t.currenciesData) Expect(std::isfinite(c.price) && c.price > 0);
    for (const FlowerData& f : t.flowersData)
        Expect(std::isfinite(f.hp) && f.hp > 0 && std::isfinite(f.rewardValue) && f.rewardValue > 0);
    for (float cost : t.changeLevelCosts) Expect(std::isfinite(cost) && cost > 0);
    for (const BeeTypeData& b : t.beeTypesData) Expect(std::isfinite(b.baseGatherPower) && b.baseGatherPower > 0);
}

void CheckIsland(const IslandData& d) {
    const IslandShape& s = d.shape;
    Expect(std::isfinite(s.radius) && Finite(s.center) && Finite(s.stretch));
    // What the builder's ground grid and sea are sized by.
    Expect(std::isfinite(s.Extent()) && s.Extent() < 400);
    Expect(!d.patches.empty() && d.patches.size() <= 64);
    for (const IslandPatchData& p : d.patches) Expect(Finite(p.center) && p.count >= 1 && p.count <= 400);
    Expect(s.ShoreDistance(d.start.x, d.start.y) > 0 && s.ShoreDistance(d.baseCenter.x, d.baseCenter.y) > 0);
    Expect(d.places.count("LevelChanger") == 1);
    Expect(d.waterColors.empty() || d.waterColors.size() == 3);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsole(false);
    Shipped();
    Names();
    return 0;
}

// The bytes as a model file: read or refused with a one-line reason, and what is read is drawable
// (finite poses, every index inside its mesh, one material per sub-mesh).
void CheckModel(std::string_view bytes, const char* name) {
    static const std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("content_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    std::string error;
    eng::ModelPtr model = eng::ReadModel(path, &error);
    if (!model) {
        Expect(!error.empty() && error.find('\n') == std::string::npos);
        return;
    }
    for (const eng::ModelNode& n : model->nodes) {
        Expect(std::isfinite(n.position.x) && std::isfinite(n.position.y) && std::isfinite(n.position.z));
        if (!n.mesh) continue;
        for (uint32_t i : n.mesh->indices) Expect(i < n.mesh->vertexCount());
        Expect(n.materials.size() == size_t(n.mesh->subMeshCount()));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckModel(bytes, "fuzz.gltf");
    CheckModel(bytes, "fuzz.glb");
    json doc;
    {
        Reader r("fuzz.json");
        if (!ParseText(r, bytes, doc)) {
            CheckRefusal(r);
            return 0;
        }
    }
    const BalanceContent& shipped = Shipped();
    auto read = [&](const char* file, auto&& reader, auto&& accepted) {
        Reader r(file, &Names());
        if (reader(r))
            accepted();
        else
            CheckRefusal(r);
    };
    BalanceContent tuning;
    read("tuning.json", [&](Reader& r) { return ReadTuning(r, doc, tuning); },
         [&] { Expect(!tuning.formulas.empty()); });
    CatalogueTables catalogue;
    read("catalogue.json", [&](Reader& r) { return ReadCatalogue(r, doc, catalogue); },
         [&] { CheckCatalogue(catalogue); });
    IslandData island;
    read("islands/fuzz.json", [&](Reader& r) { return ReadIsland(r, doc, shipped.catalogue, island); },
         [&] { CheckIsland(island); });
    BalanceContent variants;
    variants.formulas = shipped.formulas;
    variants.islands = shipped.islands;
    read("variants.json", [&](Reader& r) { return ReadVariants(r, doc, variants); }, [] {});
    MaterialTable materials;
    read("materials.json", [&](Reader& r) { return ReadMaterials(r, doc, MEADOWHIVE_CONTENT_DIR, materials); },
         [&] { Expect(!materials.meadowPool.empty()); });
    return 0;
}
