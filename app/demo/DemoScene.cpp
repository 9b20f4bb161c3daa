/*
 * Builds a showcase scene entirely in code: an island in a sea with flowers, trees, bees, honey
 * balls, a keeper, a station, particles and a HUD with fixed figures. BuildDemoScene drives it
 * all, and the Island outline it creates decides the ground's height and colour, the sea's shore
 * distance and where flowers may stand. MakeKit prepares meshes and materials once, and the
 * repeated props share them. The order matters in places: the focus point needs the island's
 * height, the camera needs the focus, and the station's panel copies the camera's finished
 * rotation. After building, DemoBee and DemoFps do their work each frame.
 */
#include "app/demo/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Ui.h"
#include "ui/HudKit.h"
#include "ui/ScreenCanvas.h"

using namespace eng;
namespace mk = eng::ModelKit;

namespace {
constexpr float kPi = 3.14159265f;

// Island outline: a wobbly circle. Positive inside the island, metres from the shore.
struct Island {
    float radius;
    // Measured along the ray from the centre, so it is not the shortest way to the shore. The two
    // waves move the outline by at most 4.2 m from the radius. With radius 20, the shore at angle
    // 0 lies at 20 + 1.01 + 1.6 = 22.61, so the point (10, 0) is 12.61 inside.
    float ShoreDistance(float x, float z) const {
        // The angle jumps from pi to -pi across the negative x axis. The outline still closes
        // without a step because both waves use whole multiples of it; a factor such as 2.5 would
        // leave a notch there.
        float a = std::atan2(z, x);
        float r = radius + 2.6f * std::sin(3 * a + 0.4f) + 1.6f * std::cos(5 * a);
        return r - std::sqrt(x * x + z * z);
    }
    float Height(float x, float z) const {
        float d = ShoreDistance(x, z);
        // At d = -4 this gives -1.4 - 0.2 = -1.6. The floor stops falling at -4.2, reached about
        // 11.4 m out.
        if (d < 0) return std::max(d * 0.35f, -4.0f) - 0.2f;  // shelving sea floor
        float hills =
            0.35f * std::sin(x * 0.21f) * std::cos(z * 0.17f) + 0.15f * std::sin(x * 0.53f + z * 0.41f);
        // The rise is spread over the first 5 m from the shore, and the hills scale that rise, so
        // they fade out towards the water. Hills stay within -0.5 and 0.5, which keeps the ground
        // between 0.5 and 1.0 from 5 m inland.
        return 0.25f + 0.5f * std::min(d / 5.0f, 1.0f) * (1.0f + hills);
    }
};

vec4 GroundColor(const Island& is, float x, float z, float y) {
    // The tests go from the sea inwards and the first match wins, so the negative distances of the
    // sea floor take the wet sand colour as well.
    float d = is.ShoreDistance(x, z);
    if (d < 0.2f) return mk::Rgb(222, 200, 150);  // wet sand below the line
    if (d < 2.4f) return mk::Rgb(243, 221, 160);  // beach
    // Meadow greens, a little checker of shades so the facets read.
    float n = std::sin(x * 1.7f + z * 0.9f) * std::cos(z * 1.3f - x * 0.4f);
    return n > 0.25f ? mk::Rgb(118, 184, 82) : n < -0.35f ? mk::Rgb(92, 160, 70) : mk::Rgb(104, 172, 76);
}

// The parts that many objects share. Copies of the pointers lead to the same material, so changing
// a value on one of them shows on each object that uses it.
struct Kit {
    MeshPtr stem, leaf, centre, petal, ball, beeBody, beeWing, beeEye, trunk, crown, rock;
    MaterialPtr plain, wing, honeyBall;
    std::vector<MaterialPtr> petals;
};

Kit MakeKit() {
    Kit k;
    k.stem = mk::Cylinder(0.06f, 0.05f, 0.9f, 5, mk::Rgb(80, 150, 60));
    k.leaf = mk::Merge({{mk::Icosphere(0.22f, 0, mk::Rgb(92, 170, 70)),
                         mk::TRS(vec3(0), vec3(0), vec3(1.4f, 0.25f, 0.6f))}});
    k.centre = mk::Icosphere(0.17f, 1, mk::Rgb(255, 214, 90));
    // White vertices leave the colour to the material, which lets one petal mesh serve all the
    // honey grades. The ball, the wing and most of the bee's body work the same way.
    k.petal =
        mk::Merge({{mk::Icosphere(0.2f, 0, vec4(1)), mk::TRS(vec3(0), vec3(0), vec3(1.5f, 0.35f, 0.8f))}});
    k.ball = mk::Icosphere(0.16f, 1, vec4(1));
    // Bee: a round body turned on a lathe, yellow with two dark stripes, lying along +Z.
    {
        std::vector<vec2> profile;
        // Nine points run along a half ellipse from (0, -0.36) through (0.3, 0) at i = 4 to (0,
        // 0.36). The radius is practically zero at both ends, which closes the body.
        for (int i = 0; i <= 8; ++i) {
            float t = float(i) / 8.0f * kPi;
            profile.push_back({std::sin(t) * 0.3f, -std::cos(t) * 0.36f});
        }
        // Nine profile points leave eight bands, 0 to 7. Bands 3 and 5 are dark and the others
        // stay white, to be tinted by each bee's own material.
        auto body = mk::Lathe(
            profile, 10, [](int band) { return band == 3 || band == 5 ? mk::Rgb(60, 42, 30) : vec4(1); });
        // The quarter turn about X lays the lathe's upright axis along Z. The body then reaches
        // 0.36 forward, and the eyes placed at 0.32 sit near its tip.
        k.beeBody = mk::Merge({{body, mk::TRS(vec3(0), vec3(90, 0, 0))}}, "BeeBody");
    }
    k.beeWing =
        mk::Merge({{mk::Icosphere(0.16f, 0, vec4(1)), mk::TRS(vec3(0), vec3(0), vec3(0.6f, 0.12f, 1.0f))}});
    k.beeEye = mk::Icosphere(0.06f, 0, mk::Rgb(30, 30, 40));
    k.trunk = mk::Cylinder(0.25f, 0.18f, 1.6f, 6, mk::Rgb(140, 98, 64));
    k.crown = mk::Icosphere(1.1f, 1, mk::Rgb(88, 160, 76));
    k.rock = mk::Icosphere(0.6f, 0, mk::Rgb(170, 170, 160));
    k.plain = Material::Create("Lit");
    k.wing = Material::Create("Lit", vec4(1, 1, 1, 0.7f));
    k.honeyBall = Material::Create("Lit", mk::Rgb(255, 196, 40));
    k.honeyBall->SetFloat("_Smoothness", 0.8f);
    // Honey grades: gold, amber, orange, rose, violet, sky, mint.
    for (vec4 c :
         {mk::Rgb(255, 205, 50), mk::Rgb(255, 160, 40), mk::Rgb(255, 120, 60), mk::Rgb(245, 110, 150),
          mk::Rgb(170, 110, 230), mk::Rgb(90, 170, 245), mk::Rgb(100, 220, 170)})
        k.petals.push_back(Material::Create("Lit", c));
    return k;
}

// A flower: stem, two leaves, a centre and six petals, each petal its own part ("petal0".."petal5").
Object& Flower(const Kit& k, vec3 at, int grade, float yaw) {
    Object& f = CreateObject("Flower");
    f.transform.localPosition = at;
    f.transform.localRotation = Euler(0, yaw, 0);
    mk::AddPart(f, "stem", k.stem, k.plain);
    mk::AddPart(f, "leafL", k.leaf, k.plain, vec3(0.22f, 0.3f, 0), vec3(0, 0, 25));
    mk::AddPart(f, "leafR", k.leaf, k.plain, vec3(-0.22f, 0.45f, 0), vec3(0, 180, 25));
    Object& head = mk::AddPart(f, "head", k.centre, k.plain, vec3(0, 0.95f, 0), vec3(-20, 0, 0));
    // Grades wrap round the seven materials, so grade 7 would look like grade 0. A negative grade
    // would become a huge number through the cast; the caller here passes 0 to 6.
    const MaterialPtr& pm = k.petals[size_t(grade) % k.petals.size()];
    for (int i = 0; i < 6; ++i) {
        float a = float(i) * 60.0f;
        float r = glm::radians(a);
        // The petal is pushed out along its angle and turned by the same angle negated, because a
        // positive turn about Y takes +X towards -Z. At 90 degrees it sits at z = 0.3 with its
        // long side pointing outwards. Being a child of the head, it shares the head's tilt.
        mk::AddPart(head, "petal" + std::to_string(i), k.petal, pm,
                    vec3(std::cos(r) * 0.3f, -0.02f, std::sin(r) * 0.3f), vec3(0, -a, 8));
    }
    return f;
}

// Bobbing flight in a circle, the wings flapping: enough motion to see that nothing flickers.
class DemoBee : public Component {
  public:
    vec3 centre{0.0f};
    float radius = 2.0f, speed = 1.0f, phase = 0.0f;
    void Update() override {
        float t = float(Time::time) * speed + phase;
        // The height swings between 1.35 and 1.85 above the centre, three times per lap. The point
        // is written as a local position, which equals the world position because Bee creates its
        // object without a parent.
        vec3 p = centre + vec3(std::cos(t) * radius, 1.6f + 0.25f * std::sin(t * 3.0f), std::sin(t) * radius);
        transform().localPosition = p;
        // This is the direction of travel, the derivative of the circle. With a negative speed t
        // runs backwards, so the vector is flipped; otherwise such a bee would fly tail first.
        transform().SetForward(vec3(-std::sin(t), 0, std::cos(t)) * (speed > 0 ? 1.0f : -1.0f));
        // The flap uses the plain clock without speed or phase, so the wings of all bees beat
        // together, a little over six times a second. The left wing swings between -15 and 55
        // degrees and the right one mirrors it.
        float flap = 35.0f * std::sin(float(Time::time) * 40.0f);
        // The wings are found by the names given in Bee. If a name there changes, the wing is
        // skipped and simply stops moving.
        if (Transform* w = transform().Find("wingL")) w->localRotation = Euler(0, 0, 20 + flap);
        if (Transform* w = transform().Find("wingR")) w->localRotation = Euler(0, 0, -20 - flap);
    }
};

// The frame-rate line, as the developer overlay draws it (an immediate-mode label).
class DemoFps : public Component {
  public:
    void LateUpdate() override {
        // A frame with no elapsed time shows 0 instead of dividing by zero.
        float fps = Time::unscaledDeltaTime > 0 ? 1.0f / Time::unscaledDeltaTime : 0.0f;
        // An immediate-mode label has to be issued again each frame. Offset and text size follow
        // the screen height relative to 720: at a height of 1440 the label starts 460 from the
        // right edge with size 40.
        Gui::Label(vec2(Screen::width - 230.0f * Screen::height / 720.0f, 8),
                   "demo FPS: " + std::to_string(int(fps)), 20.0f * float(Screen::height) / 720.0f);
    }
};

Object& Bee(const Kit& k, vec3 centre, float radius, float speed, float phase, float size, vec4 body) {
    Object& b = CreateObject("Bee");
    b.transform.localScale = vec3(size);
    // Each bee gets a body material of its own for its colour, so the smoothness set below touches
    // that bee alone. The wings and eyes use the kit's shared materials.
    auto* bodyR =
        mk::AddPart(b, "body", k.beeBody, Material::Create("Lit", body)).GetComponent<MeshRenderer>();
    bodyR->sharedMaterial()->SetFloat("_Smoothness", 0.4f);
    mk::AddPart(b, "wingL", k.beeWing, k.wing, vec3(0.16f, 0.24f, 0));
    mk::AddPart(b, "wingR", k.beeWing, k.wing, vec3(-0.16f, 0.24f, 0));
    mk::AddPart(b, "eyeL", k.beeEye, k.plain, vec3(0.1f, 0.08f, 0.32f));
    mk::AddPart(b, "eyeR", k.beeEye, k.plain, vec3(-0.1f, 0.08f, 0.32f));
    auto& d = b.AddComponent<DemoBee>();
    d.centre = centre;
    d.radius = radius;
    d.speed = speed;
    d.phase = phase;
    return b;
}

// The keeper: boots, body, head with a straw hat, arms, and the honey bag on his back whose honey
// surface uses the "Honey" shader.
Object& Keeper(vec3 at, float yaw) {
    Object& p = CreateObject("Keeper");
    p.transform.localPosition = at;
    p.transform.localRotation = Euler(0, yaw, 0);
    auto plain = Material::Create("Lit");
    mk::AddPart(p, "legs", mk::Cylinder(0.28f, 0.3f, 0.55f, 8, mk::Rgb(70, 90, 150)), plain);
    mk::AddPart(p, "body", mk::Cylinder(0.36f, 0.3f, 0.75f, 8, mk::Rgb(245, 245, 235)), plain,
                vec3(0, 0.55f, 0));
    mk::AddPart(p, "head", mk::Icosphere(0.3f, 1, mk::Rgb(250, 210, 170)), plain, vec3(0, 1.55f, 0));
    mk::AddPart(p, "hat",
                mk::Merge({{mk::Cylinder(0.55f, 0.55f, 0.05f, 12, mk::Rgb(235, 200, 110))},
                           {mk::Cone(0.3f, 0.35f, 10, mk::Rgb(225, 185, 95)), mk::TRS(vec3(0, 0.05f, 0))}}),
                plain, vec3(0, 1.72f, 0));
    mk::AddPart(p, "armL", mk::Box(vec3(0.16f, 0.55f, 0.16f), mk::Rgb(245, 245, 235)), plain,
                vec3(0.45f, 0.95f, 0.05f), vec3(0, 0, 15));
    mk::AddPart(p, "armR", mk::Box(vec3(0.16f, 0.55f, 0.16f), mk::Rgb(245, 245, 235)), plain,
                vec3(-0.45f, 0.95f, 0.05f), vec3(0, 0, -15));
    mk::AddPart(p, "eyes",
                mk::Merge({{mk::Icosphere(0.05f, 0, mk::Rgb(40, 30, 30)), mk::TRS(vec3(0.11f, 0, 0))},
                           {mk::Icosphere(0.05f, 0, mk::Rgb(40, 30, 30)), mk::TRS(vec3(-0.11f, 0, 0))}}),
                plain, vec3(0, 1.6f, 0.27f));
    // Honey bag: a glassy jar with the liquid inside.
    auto jar = Material::Create("Lit", vec4(0.85f, 0.95f, 1.0f, 0.35f));
    jar->SetFloat("_Smoothness", 1.0f);
    Object& bag = CreateObject("bag", &p.transform);
    bag.transform.localPosition = vec3(0, 0.6f, -0.5f);
    // The part starts without a material; the honey one is built below and set through a lookup by
    // the name "honey". That lookup is not checked for null, so both names have to stay the same.
    mk::AddPart(bag, "honey", mk::Cylinder(0.3f, 0.3f, 0.9f, 10, vec4(1)), nullptr);
    auto honeyMat = Material::Create("Honey");
    auto tex = Texture::Create(128, 128, mk::Rgb(255, 170, 30));
    tex->name = "RainbowTexture";
    honeyMat->SetTexture("RainbowTexture", tex);
    // The texture is one flat colour, so the corner pixel stands for all of it and the foam comes
    // out 15 % brighter than the honey.
    honeyMat->SetColor("_FoamColor", tex->GetPixel(127, 127) * 1.15f);
    honeyMat->SetFloat("_FillAmount", 1.4f);
    bag.transform.Find("honey")->object().GetComponent<MeshRenderer>()->SetSharedMaterial(honeyMat);
    // The jar must enclose the honey: its radius is 0.34 against 0.3, and it runs from -0.05 to
    // 0.95 around honey that ends at 0.9. The lid then sits at 0.95.
    mk::AddPart(bag, "jar", mk::Cylinder(0.34f, 0.34f, 1.0f, 10, vec4(1)), jar, vec3(0, -0.05f, 0));
    mk::AddPart(bag, "lid", mk::Cylinder(0.36f, 0.36f, 0.08f, 10, mk::Rgb(150, 100, 60)), plain,
                vec3(0, 0.95f, 0));
    return p;
}

// A station: a chunky hive box with a roof, and a world-space panel above it facing the camera.
void Station(vec3 at, const Camera& cam) {
    Object& s = CreateObject("HiveStation");
    s.transform.localPosition = at;
    auto plain = Material::Create("Lit");
    mk::AddPart(s, "base", mk::Box(vec3(2.2f, 0.3f, 2.2f), mk::Rgb(150, 105, 70)), plain, vec3(0, 0.15f, 0));
    // The base ends at 0.3. The tiers are 0.5 high with centres at 0.55, 1.05 and 1.55, so they
    // stack without gaps up to 1.8, where the roof starts. Their widths shrink from 1.6 to 1.45
    // and 1.3.
    for (int i = 0; i < 3; ++i)
        mk::AddPart(s, "tier" + std::to_string(i),
                    mk::Box(vec3(1.6f - 0.15f * float(i), 0.5f, 1.6f - 0.15f * float(i)),
                            i % 2 ? mk::Rgb(250, 200, 70) : mk::Rgb(245, 175, 50)),
                    plain, vec3(0, 0.55f + 0.5f * float(i), 0));
    mk::AddPart(s, "roof", mk::Cone(1.3f, 0.8f, 4, mk::Rgb(200, 90, 70)), plain, vec3(0, 1.8f, 0),
                vec3(0, 45, 0));

    Canvas& panel = ui::CreateCanvas("StationPanel", RenderMode::WorldSpace);
    panel.transform().localPosition = at + vec3(0, 4.2f, 0);
    // The rotation is copied once, so the panel squarely faces the camera as it stood during
    // building and would not follow it if it moved later.
    panel.transform().localRotation = cam.transform().rotation();
    // One canvas unit becomes a centimetre, which makes the 420 by 230 panel 4.2 m wide and 2.3 m
    // high.
    panel.transform().localScale = vec3(0.01f);
    panel.rectTransform()->sizeDelta = vec2(420, 230);
    Transform& root = panel.transform();
    Image& bg = ui::CreateImage("bg", root, vec2(420, 230), vec2(0), vec4(1, 0.97f, 0.88f, 0.96f));
    bg.cornerRadius = 36;
    Text& title = ui::CreateText("title", root, "奖励岛  Hire bee", 44, vec2(400, 70), vec2(0, 60));
    title.color = mk::Rgb(120, 70, 30);
    Button& b = ui::CreateButton("hire", root, vec2(300, 84), vec2(0, -45), mk::Rgb(110, 200, 90));
    b.object().GetComponent<Image>()->cornerRadius = 28;
    Text& price = ui::CreateText("price", b.transform(), "250", 46, vec2(280, 80));
    price.outlineWidth = 2.5f;
    price.outlineColor = mk::Rgb(40, 80, 30);
}

// The game's HUD kit with fixed figures.
void Hud() {
    Canvas& c = ui::CreateCanvas("Hud");
    UseGameScaling(c);
    Transform& root = c.transform();
    hud::Counter gold = hud::IconCounter(root, "gold", "gold", {240, 60}, {20, -20});
    // Pinning to {0, 1} ties the plate to the top left corner, so offsets go right and, being
    // negative, down. The other corners follow the same scheme: {1, 0} for the upgrade button is
    // bottom right, with a negative x and a positive y.
    hud::Pin(*gold.plate->rectTransform(), {0, 1});
    gold.value->text = "12.5k";
    hud::BagBar bag = hud::BagBarPlate(root, "bagBar", {290, 46}, {20, -94});
    hud::Pin(*bag.plate->rectTransform(), {0, 1});
    // The fill takes 37/60 of the track's height, about 62 %. The same two figures are written as
    // text below, so they have to be changed together.
    bag.fill->sizeDelta.y = bag.track->sizeDelta.y * 37.0f / 60.0f;
    Image& honey = ui::CreateImage("honey", bag.fill->transform(), {0, 0}, {0, 0}, hud::kHoneyFill);
    // The honey image was created with no size and gets its extent from the fill by stretching
    // over it.
    honey.rectTransform()->Stretch();
    honey.cornerRadius = 8;
    bag.current->text = "37";
    bag.capacity->text = "60";
    hud::Counter bees = hud::IconCounter(root, "bees", "bee", {140, 46}, {20, -154});
    hud::Pin(*bees.plate->rectTransform(), {0, 1});
    bees.value->text = "8";
    const char* icons[] = {"speed", "power", "chest", "lock"};
    for (int i = 0; i < 4; ++i)
        hud::Pin(*hud::Icon(root, icons[i], 56, {20 + 64 * float(i), -214}).rectTransform(), {0, 1});

    Image& island = hud::Plate(root, "island", {230, 56}, {0, -20}, vec4(1, 1, 1, 0.88f));
    hud::Pin(*island.rectTransform(), {0.5f, 1});
    Text& t = hud::Number(island.transform(), "name", "岛屿 3", 34, {220, 52}, {0, 0});
    t.color = mk::Rgb(60, 90, 140);
    t.outlineWidth = 0;

    hud::Pin(*hud::IconButton(root, "settings", "settings", 64, {-20, -20}).GetComponent<RectTransform>(), {1, 1});
    Button& up = ui::CreateButton("upgrade", root, vec2(220, 80), vec2(-30, 30), mk::Rgb(255, 150, 50));
    hud::Pin(*up.GetComponent<RectTransform>(), {1, 0});
    up.object().GetComponent<Image>()->cornerRadius = 26;
    hud::Number(up.transform(), "label", "升级 Upgrade", 32, vec2(210, 70), {0, 0});
}
}  // namespace

void BuildDemoScene(const DemoSceneSize& size) {
    BuildScope build;
    Island island{size.islandRadius};
    RenderSettings::sunDirection = glm::normalize(vec3(-0.5f, -0.85f, 0.45f));
    RenderSettings::fogColor = vec3(0.66f, 0.85f, 0.97f);
    RenderSettings::fogStart = 45.0f;
    RenderSettings::fogEnd = 160.0f;

    Object& camObj = CreateObject("Main Camera");
    Camera& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = vec4(RenderSettings::fogColor, 1.0f);
    // The base sits towards the north shore, so the view takes in meadow, beach, foam and sea;
    // the camera looks down at about 50 degrees from behind the keeper.
    vec3 focus(0, 0, size.islandRadius * 0.45f);
    // The height is taken from the terrain because the camera, the keeper and the honey balls are
    // all placed relative to this point.
    focus.y = island.Height(focus.x, focus.z);
    camObj.transform.localPosition = focus + vec3(0, 11.5f, -9.5f);
    camObj.transform.LookAt(focus + vec3(0, 0, 2.5f));

    // The ground reaches 12 m past the nominal radius on each side. Since the outline bulges by at
    // most 4.2 m, a strip of sea floor remains all round. With radius 20 the field is 64 m wide.
    float groundSize = size.islandRadius * 2.0f + 24.0f;
    Object& ground = CreateObject("Island");
    ground.AddComponent<MeshRenderer>(
        mk::Heightfield(
            groundSize, int(groundSize), [&](float x, float z) { return island.Height(x, z); },
            [&](float x, float z, float y) { return GroundColor(island, x, z, y); }),
        Material::Create("Lit"));

    auto seaMat = Material::Create("Sea");
    seaMat->SetColor("_DepthGradientShallow", mk::Rgb(80, 220, 215));
    seaMat->SetColor("_DepthGradientDeep", mk::Rgb(30, 100, 190));
    seaMat->SetColor("_FoamColor", vec4(1, 1, 1, 0.95f));
    Object& sea = CreateObject("Sea");
    // The sign is turned round for the sea: distances are positive out on the water and negative
    // under the island.
    sea.AddComponent<MeshRenderer>(
           mk::Sea(
               420, 140, [&](float x, float z) { return -island.ShoreDistance(x, z); }, 28.0f),
           seaMat)
        .castShadows = false;

    Kit kit = MakeKit();
    // Flowers on the meadow, away from the base in the middle.
    uint64_t placed = 0;
    // The limit of 40 tries per flower ends the loop on an island too small or too full of
    // forbidden ground, which then gets fewer flowers than asked for.
    for (int tries = 0; int(placed) < size.flowers && tries < size.flowers * 40; ++tries) {
        float x = Random::Range(-size.islandRadius, size.islandRadius);
        float z = Random::Range(-size.islandRadius, size.islandRadius);
        // Points are drawn from a square, so many fall in the water. Three metres from the shore
        // also clears the beach, which is 2.4 m wide, and a circle of 3 m round the focus stays
        // free for the keeper.
        if (island.ShoreDistance(x, z) < 3.0f || glm::length(vec2(x, z) - vec2(focus.x, focus.z)) < 3.0f)
            continue;
        // Grades form rings round the island's centre: with radius 20, a flower 10 m out gets
        // floor(3.5) = 3. Where the outline bulges beyond the radius the result can be 7, and the
        // remainder turns that into 0.
        int grade = int(std::floor((glm::length(vec2(x, z)) / size.islandRadius) * 7.0f)) % 7;
        Flower(kit, vec3(x, island.Height(x, z), z), grade, Random::Range(0.0f, 360.0f));
        ++placed;
    }
    // Trees and rocks near the shore.
    for (int i = 0; i < 10; ++i) {
        float a = float(i) / 10.0f * 2 * kPi + 0.3f;
        float r = size.islandRadius - 3.5f;
        vec3 p(std::cos(a) * r, 0, std::sin(a) * r);
        // The height can be read only after x and z are known. The rock beside the tree reuses it,
        // sunk by 0.1 so that it does not hover.
        p.y = island.Height(p.x, p.z);
        Object& tree = CreateObject("Tree");
        tree.transform.localPosition = p;
        mk::AddPart(tree, "trunk", kit.trunk, kit.plain);
        mk::AddPart(tree, "crown", kit.crown, kit.plain, vec3(0, 2.1f, 0));
        Object& rock = CreateObject("Rock");
        rock.transform.localPosition = p + vec3(1.6f, -0.1f, 0.8f);
        rock.transform.localScale = vec3(1.0f, 0.6f, 0.9f);
        rock.AddComponent<MeshRenderer>(kit.rock, kit.plain);
    }
    for (int i = 0; i < size.bees; ++i) {
        // Each bee is turned about 137.5 degrees from the one before, which spreads them round the
        // island without lining them up.
        float a = float(i) * 2.39996f;
        // Seven rings repeat by index: with radius 20 the distances are 2, 4, 6 and so on up to
        // 14.
        float r = 2.0f + float(i % 7) * (size.islandRadius - 6.0f) / 7.0f;
        vec3 c(std::cos(a) * r, island.Height(std::cos(a) * r, std::sin(a) * r), std::sin(a) * r);
        float lvl = 1.0f + 0.15f * float(i % 4);
        vec4 body = i % 5 == 4 ? mk::Rgb(255, 140, 60) : mk::Rgb(255, 205, 40);
        // Odd bees circle one way and even ones the other, at speeds from 0.8 to 1.2 and on
        // circles of 1.2, 2.2 or 3.2 m. The angle doubles as the phase, so they do not move in
        // step.
        Bee(kit, c, 1.2f + float(i % 3), (i % 2 ? 1.0f : -1.0f) * (0.8f + 0.1f * float(i % 5)), a, lvl, body);
    }
    for (int i = 0; i < size.honeyBalls; ++i) {
        float a = float(i) * 0.9f;
        // The pile is a spiral growing from 1.2 to 4.71 m over 40 balls. Then the radius starts
        // again, but the angle runs on, so the next round lands between the earlier balls.
        float r = 1.2f + 0.09f * float(i % 40);
        Object& ball = CreateObject("HoneyBall");
        ball.transform.localPosition =
            focus + vec3(-3.0f + std::cos(a) * r, 0.5f + 0.12f * float(i % 5), 1.0f + std::sin(a) * r);
        ball.AddComponent<MeshRenderer>(kit.ball, kit.honeyBall);
    }

    Object& keeper = Keeper(focus, 200.0f);
    (void)keeper;
    vec3 station = focus + vec3(5.0f, 0, 3.5f);
    // The station's height is read at its own spot, since the ground there differs from the ground
    // under the focus.
    Station(vec3(station.x, island.Height(station.x, station.z), station.z), cam);

    // A broken-off petal lying on the grass, outlined as the game does with loose pieces.
    Object& loose = CreateObject("LoosePiece");
    vec3 piece = focus + vec3(1.8f, 0, -1.8f);
    loose.transform.localPosition = vec3(piece.x, island.Height(piece.x, piece.z) + 0.2f, piece.z);
    loose.transform.localRotation = Euler(0, 30, 0);
    loose.transform.localScale = vec3(1.6f);
    loose.AddComponent<MeshRenderer>(kit.petal, kit.petals[4]);
    loose.AddComponent<Outline>(vec4(1, 0.92156863f, 0.019607844f, 0.56078434f), 3.6f);

    // A splash of flower damage particles that keeps going.
    Object& fx = CreateObject("DamageFx");
    fx.transform.localPosition = focus + vec3(-3.5f, 1.2f, 3.5f);
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.loop = true;
    ps.duration = 0.5f;
    // A burst of 14 comes with every half-second loop and its particles live 0.7 s, so two bursts
    // overlap for a while and up to 28 particles are alive at once.
    ps.bursts = {{0.0f, 14}};
    ps.startLifetime = 0.7f;
    ps.startSpeed = 2.6f;
    ps.startSize = 0.22f;
    ps.gravityModifier = 0.6f;
    ps.coneAngle = 60.0f;
    ps.startColor = mk::Rgb(255, 150, 190);

    Hud();
    if (size.fpsLabel) CreateObject("Fps").AddComponent<DemoFps>();
}
