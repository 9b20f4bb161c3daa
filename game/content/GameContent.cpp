#include "content/GameContent.h"

#include <memory>
#include <set>

#include "balance/Content.h"
#include "balance/DataManager.h"
#include "camera/CameraController.h"
#include "content/ApplyContent.h"
#include "content/BeeTemplates.h"
#include "content/BoosterContent.h"
#include "content/ChestContent.h"
#include "content/HiveModels.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "island/LevelManager.h"
#include "player/FloatingJoystick.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "ui/CameraFraming.h"
#include "ui/Icons.h"
#include "ui/SaveFailedNotice.h"
#include "ui/ScreenCanvas.h"
#include "ui/UIManager.h"
#include "world/MaterialLibrary.h"
#include "world/WaterRenderer.h"

namespace content {
namespace {

using eng::vec4;
using eng::ModelKit::Rgb;

eng::MaterialPtr Lit(vec4 color, float smoothness = 0) {
    auto m = eng::Material::Create("Lit", color);
    if (smoothness > 0) m->SetFloat("_Smoothness", smoothness);
    return m;
}

// The recolouring pool of repeat and bonus islands: meadow greens of other seasons and lands.
const vec4 kMeadowPool[] = {Rgb(132, 204, 92), Rgb(96, 186, 120),  Rgb(170, 200, 80),
                            Rgb(214, 178, 84), Rgb(120, 196, 170), Rgb(180, 150, 200)};

}  // namespace

void RegisterMaterials() {
    MaterialLibrary::Register("white", Lit(vec4(1.0f)));
    MaterialLibrary::Register("leaf_default", Lit(Rgb(92, 170, 72)));
    MaterialLibrary::Register("petal_default", Lit(vec4(1.0f)));
    MaterialLibrary::Register("grass_tuft", Lit(Rgb(104, 176, 70)));
    MaterialLibrary::Register("honey_ball", Lit(Rgb(255, 190, 40), 0.7f));
    auto honey = eng::Material::Create("Honey", Rgb(255, 200, 60));
    honey->SetFloat("_FillAmount", 10);
    honey->SetColor("_FoamColor", Rgb(255, 230, 140));
    MaterialLibrary::Register("honey", honey);
    MaterialLibrary::Register("bag_cloth", Lit(Rgb(214, 168, 104), 0.15f));
    MaterialLibrary::Register("keeper_shirt", Lit(Rgb(84, 150, 214)));
    MaterialLibrary::Register("keeper_trousers", Lit(Rgb(74, 84, 128)));
    MaterialLibrary::Register("keeper_skin", Lit(Rgb(242, 204, 164)));
    MaterialLibrary::Register("keeper_hat", Lit(Rgb(238, 204, 112)));
    MaterialLibrary::Register("wood", Lit(Rgb(160, 112, 62)));
    MaterialLibrary::Register("steel", Lit(Rgb(206, 212, 222), 0.8f));
    auto sea = eng::Material::Create("Sea");
    sea->SetColor("_DepthGradientShallow", Rgb(95, 227, 217));
    sea->SetColor("_DepthGradientDeep", Rgb(29, 111, 184));
    sea->SetColor("_FoamColor", vec4(1.0f));
    MaterialLibrary::Register("sea", sea);
    int i = 0;
    for (vec4 c : kMeadowPool) MaterialLibrary::Register("meadow_pool_" + std::to_string(i++), Lit(c));
}

IslandList RegisterAll() {
    RegisterPhysicsLayers();
    RegisterMaterials();
    RegisterFlowerTemplates();
    RegisterKeeperTemplate();
    RegisterHoneyBallTemplate();
    RegisterUiTemplates();
    const BalanceContent* loaded = LoadedContent();
    if (!loaded) {
        eng::Log::Error("no content loaded: no islands");
        return {};
    }
    return RegisterIslands(loaded->islands);
}

ContentNames RegisterNamedContent() {
    RegisterMaterials();
    RegisterIcons();
    // The game's own materials as they are now, before the catalogue's and the islands' are made.
    std::vector<std::string> own = MaterialLibrary::Names();
    auto ownSet = std::make_shared<const std::set<std::string>>(own.begin(), own.end());
    RegisterFlowerTemplates();
    RegisterBeeTemplates();
    RegisterHiveModels();
    RegisterChestTemplates();
    ContentNames names;
    names.hasTemplate = [](const std::string& name) { return eng::Templates::Has(name); };
    names.isGameMaterial = [ownSet](const std::string& name) { return ownSet->count(name) != 0; };
    names.hasSprite = [](const std::string& name) { return eng::Sprites::Find(name) != nullptr; };
    return names;
}

namespace {

void PlaceLevelManagerData(const IslandList& islands) {
    LevelManager& lm = LevelManager::Instance();
    // A variant's island list, applied earlier, is kept.
    if (lm.levels.empty()) lm.levels = islands.regular;
    lm.bonusLevels = islands.bonus;
    lm.waterColorsPacks = {{{Rgb(95, 227, 217), Rgb(29, 111, 184), vec4(1.0f)}},
                           {{Rgb(150, 236, 255), Rgb(70, 70, 178), Rgb(255, 244, 205)}}};
    lm.levelsMaterials.clear();
    for (size_t i = 0; i < std::size(kMeadowPool); ++i)
        lm.levelsMaterials.push_back(MaterialLibrary::Get("meadow_pool_" + std::to_string(i)));
    eng::Object& sea = eng::CreateObject("Sea");
    lm.waterRenderer = &sea.AddComponent<WaterRenderer>();
}

// The screen interface: the floating stick over the whole screen and the fade above everything.
void PlaceInterface() {
    eng::Canvas& canvas = eng::ui::CreateCanvas("UICanvas");
    UseGameScaling(canvas);
    UIManager::Instance().UICanvas = &canvas.object();

    eng::RectTransform& area = eng::ui::CreateElement("FloatingJoystick", canvas.transform());
    area.Stretch();
    auto& stick = area.object().AddComponent<FloatingJoystick>();
    eng::Image& bg =
        eng::ui::CreateImage("Background", area.transform(), {200, 200}, {0, 0}, Rgb(255, 255, 255, 70));
    bg.cornerRadius = 100;
    bg.raycastTarget = false;
    eng::Image& handle =
        eng::ui::CreateImage("Handle", bg.transform(), {90, 90}, {0, 0}, Rgb(255, 255, 255, 170));
    handle.cornerRadius = 45;
    handle.raycastTarget = false;
    stick.background = bg.rectTransform();
    stick.handle = handle.rectTransform();
    stick.deadZone = 0.05f;
    InputManager::Instance().floatingJoystick = &stick;

    eng::Canvas& top = eng::ui::CreateCanvas("FadeCanvas");
    top.sortingOrder = 100;
    eng::Image& fade = eng::ui::CreateImage("Fade", top.transform(), {100, 100}, {0, 0}, vec4(0, 0, 0, 0));
    fade.rectTransform()->Stretch();
    fade.raycastTarget = false;
    UIManager::Instance().fade = &fade;

    // Across the top of any screen, a phone held upright included; a long reason wraps onto a
    // second line.
    eng::Text& notice = eng::ui::CreateText("SaveFailed", top.transform(), "", 26, {-32, 76}, {0, 0});
    eng::RectTransform& at = *notice.rectTransform();
    at.SetAnchors({0, 1}, {1, 1});
    at.pivot = {0.5f, 1};
    at.anchoredPosition = {0, -8};
    notice.alignment = eng::TextAnchor::MiddleCenter;
    notice.color = Rgb(255, 236, 150, 255);
    notice.outlineWidth = 2;
    notice.raycastTarget = false;
    top.object().AddComponent<SaveFailedNotice>().text = &notice;
}

}  // namespace

void PlaceIslandWorld() {
    // The catalogue names the flower models; without it the flowers would have none.
    if (DataManager::Instance().flowerModelsData.empty()) ApplyContent();
    IslandList islands = RegisterAll();
    PlaceLevelManagerData(islands);

    eng::Object* keeper = eng::Instantiate(kKeeperTemplate, eng::vec3(0.0f));
    eng::Object& camObject = eng::CreateObject("Main Camera");
    auto& cam = camObject.AddComponent<eng::Camera>();
    cam.fieldOfView = 45;
    cam.farClip = 600;
    auto& follow = camObject.AddComponent<CameraController>();
    follow.target = keeper;
    follow.player = keeper;
    camObject.transform.SetRotation(eng::Euler(50, 0, 0));
    camObject.AddComponent<CameraFraming>().fieldOfView = cam.fieldOfView;
    follow.RefreshCamera();
    if (keeper) GameManager::Instance().player = keeper->GetComponent<Player>();
    // The stations' world panels take their pointer rays from the camera that draws them.
    GameManager::Instance().worldUICamera = &cam;
    GameManager::Instance().cameraController = &follow;
    PlaceInterface();
    PlaceBoosterWorld(keeper);  // boosters controller on the keeper, boosters HUD, island pickups
    PlaceChestWorld();          // the islands' chests and the interface's answer to their rewards
}

}  // namespace content
