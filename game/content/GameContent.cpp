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
#include "content/ModelTemplates.h"
#include "content/PhysicsLayers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/Sprites.h"
#include "engine/ui/ScreenRole.h"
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

// The meadows of materials.json's "meadowPool", in its order.
constexpr const char* kMeadowPoolPrefix = "meadow_pool_";

using eng::vec4;
using eng::ModelKit::Rgb;

// The material of one entry of materials.json.
eng::MaterialPtr Make(const MaterialDef& d, const std::string& contentDir) {
    auto m = eng::Material::Create(d.shader, d.color);
    if (d.smoothness > 0) m->SetFloat("_Smoothness", d.smoothness);
    for (const auto& [name, v] : d.floats) m->SetFloat(name, v);
    for (const auto& [name, c] : d.colors) m->SetColor(name, c);
    if (!d.texture.empty()) {
        std::string error;
        if (auto t = eng::ReadPng(TextureFile(contentDir, d.texture), &error)) {
            t->name = d.texture;
            m->SetTexture("_MainTex", t);
        } else {
            eng::Log::Error("material " + d.name + ": texture " + d.texture + ": " + error);
        }
    }
    return m;
}

}  // namespace

void RegisterMaterials() {
    // The checked table when the content is loaded; before that (start-up registers the models'
    // materials before it checks the rest) the file alone, which LoadContent then checks again.
    MaterialTable read;
    const MaterialTable* table = nullptr;
    if (const BalanceContent* loaded = LoadedContent()) {
        table = &loaded->materials;
    } else if (std::string error; LoadMaterialFile(ContentDir(), read, &error)) {
        table = &read;
    } else {
        eng::Log::Error("no materials: " + error);
        return;
    }
    for (const MaterialDef& d : table->materials) MaterialLibrary::Register(d.name, Make(d, ContentDir()));
    for (size_t i = 0; i < table->meadowPool.size(); ++i)
        MaterialLibrary::Register(kMeadowPoolPrefix + std::to_string(i),
                                  eng::Material::Create("Lit", table->meadowPool[i]));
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
    RegisterChestTemplates();
    RegisterModelTemplates();  // last: a template code registers takes its name first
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
    for (size_t i = 0; MaterialLibrary::Has(kMeadowPoolPrefix + std::to_string(i)); ++i)
        lm.levelsMaterials.push_back(MaterialLibrary::Get(kMeadowPoolPrefix + std::to_string(i)));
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
    // Drawn under the finger only while it drags, wherever it is: a station panel that opens as
    // the keeper walks in may lie under it, as under any passing effect.
    bg.object().AddComponent<eng::ScreenRole>().kind = eng::ScreenRole::Kind::Effect;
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
