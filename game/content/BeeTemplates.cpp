#include "content/BeeTemplates.h"

#include "balance/DataManager.h"
#include "bees/AoeGatherAbility.h"
#include "bees/Bee.h"
#include "bees/Tamable.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "world/MaterialLibrary.h"

namespace {

using namespace eng;
using namespace eng::ModelKit;

struct BeeLook {
    vec4 body;
    float size;  // body radius, metres
    bool aoe;    // carries the area gather
    float aoeCooldown;
};

MaterialPtr Shared(const std::string& name, vec4 color) {
    if (MaterialLibrary::Has(name)) return MaterialLibrary::Get(name);
    auto m = Material::Create("Lit", color);
    MaterialLibrary::Register(name, m);
    return m;
}

// A round striped bee looking along +Z: the body is the first renderer (recoloured by level),
// stripes, head, wings (named so the view can flap them), stinger and the honey anchor below.
void BuildBee(Object& root, const BeeLook& look) {
    float r = look.size;
    auto white = Material::Create("Lit", vec4(1));  // vertex colours carry the colour
    AddPart(root, "Body", Icosphere(r, 1, vec4(1)), Shared("bee_body_default", look.body), vec3(0), vec3(0),
            vec3(1.0f, 0.92f, 1.2f));
    MeshPtr stripe = Cylinder(r * 1.01f, r * 1.01f, r * 0.22f, 10, Rgb(45, 35, 30), false);
    AddPart(root, "Stripe1", stripe, white, vec3(0, 0, -r * 0.15f), vec3(90, 0, 0), vec3(1.0f, 1.0f, 0.92f));
    AddPart(root, "Stripe2", stripe, white, vec3(0, 0, -r * 0.55f), vec3(90, 0, 0), vec3(0.85f, 1.0f, 0.8f));
    AddPart(root, "Head", Icosphere(r * 0.55f, 1, Rgb(55, 45, 40)), white, vec3(0, r * 0.1f, r * 1.1f));
    MeshPtr eye = Icosphere(r * 0.16f, 0, Rgb(250, 250, 250));
    AddPart(root, "EyeL", eye, white, vec3(-r * 0.25f, r * 0.3f, r * 1.5f));
    AddPart(root, "EyeR", eye, white, vec3(r * 0.25f, r * 0.3f, r * 1.5f));
    AddPart(root, "Stinger", Cone(r * 0.15f, r * 0.4f, 6, Rgb(45, 35, 30)), white, vec3(0, 0, -r * 1.2f),
            vec3(-90, 0, 0));
    auto wingMat = Material::Create("Lit", vec4(0.92f, 0.97f, 1.0f, 0.75f));
    MeshPtr wing = Disc(r * 0.9f, 10, vec4(1));
    AddPart(root, "WingL", wing, wingMat, vec3(-r * 0.7f, r * 0.85f, 0), vec3(0, 0, 25), vec3(0.6f, 1, 1.1f));
    AddPart(root, "WingR", wing, wingMat, vec3(r * 0.7f, r * 0.85f, 0), vec3(0, 0, -25), vec3(0.6f, 1, 1.1f));
    Object& anchor = CreateObject("HoneyAnchor", &root.transform);
    anchor.transform.localPosition = vec3(0, -r * 1.1f, 0);

    // A small trigger with a kinematic body, so the keeper's tamer notices the bee. An owned bee's
    // layer meets nothing: the volume is there for queries and costs the physics nothing.
    root.layer = content::kOwnedBeeLayer;
    auto& volume = root.AddComponent<SphereCollider>();
    volume.SetRadius(r * 1.2f);
    volume.SetTrigger(true);
    root.AddComponent<Rigidbody>().SetKinematic(true);

    auto& bee = root.AddComponent<Bee>();
    bee.gatheredHoneyBall = &anchor;
    if (look.aoe) root.AddComponent<AoeGatherAbility>().cooldown = look.aoeCooldown;
}

void BuildWildBee(Object& root, const BeeLook& look, BeeRarity rarity) {
    BuildBee(root, look);
    root.layer = content::kWildBeeLayer;
    auto& bee = *root.GetComponent<Bee>();
    bee.beeState = BeeState::Wild;
    bee.beeType = rarity;
    root.AddComponent<Tamable>();
}

// Ends its object a while after it starts (one-shot effects).
class Lifetime : public Component {
  public:
    float seconds = 1.5f;
    void Start() override {
        Invoke("end", seconds, [this] { Destroy(object()); });
    }
};

void Burst(Object& root, vec4 color, int count, float speed, float size, float gravity) {
    root.AddComponent<Lifetime>();
    auto& ps = root.AddComponent<ParticleSystem>();
    ps.startColor = color;
    ps.startSpeed = speed;
    ps.startSize = size;
    ps.startLifetime = 1.0f;
    ps.gravityModifier = gravity;
    ps.duration = 0.2f;
    ps.playOnAwake = false;
    ps.Emit(count);
}

}  // namespace

void RegisterBeeTemplates() {
    // Body materials of every designed level (the catalogue names them; colours from its rows).
    // Start-up registers the templates before any catalogue is applied (to check the content's
    // names), and must not make the catalogue's manager before its scene does.
    if (const DataManager* catalogue = DataManager::Existing())
        for (const BeeLevelData& row : catalogue->beeLevelsData) Shared(row.material, row.color);

    const BeeLook common{Rgb(246, 208, 77), 0.35f, false, 3};
    const BeeLook rare{Rgb(127, 211, 247), 0.42f, true, 4};
    const BeeLook epic{Rgb(215, 166, 245), 0.5f, true, 3};
    Templates::Register("BeeCommon", [common](Object& o) { BuildBee(o, common); });
    Templates::Register("BeeRare", [rare](Object& o) { BuildBee(o, rare); });
    Templates::Register("BeeEpic", [epic](Object& o) { BuildBee(o, epic); });
    Templates::Register("WildBeeRare", [rare](Object& o) { BuildWildBee(o, rare, BeeRarity::Rare); });
    Templates::Register("WildBeeEpic", [epic](Object& o) { BuildWildBee(o, epic, BeeRarity::Epic); });
    Templates::Register(Tamable::kHeartsTemplate,
                        [](Object& o) { Burst(o, Rgb(255, 90, 130), 14, 2.0f, 0.25f, -0.2f); });
    Templates::Register(AoeGatherAbility::kEffectTemplate,
                        [](Object& o) { Burst(o, Rgb(255, 220, 90, 200), 24, 5.0f, 0.2f, 0.0f); });
}
