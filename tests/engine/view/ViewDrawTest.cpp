// Draws small scenes in a hidden window and reads the pixels back. Needs a display (run under
// xvfb-run); without one every case is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>
#include <fstream>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/Ui.h"
#include "engine/view/Font.h"
#include "engine/view/View.h"
#include "tests/support/TestWorld.h"

// Mesa's drivers keep allocations for the life of the process, in modules the leak checker can no
// longer name at exit: what the window and GL make is left out of the leak check (present only in
// sanitizer builds, hence weak).
extern "C" __attribute__((weak)) void __lsan_disable();

using namespace eng;
namespace mk = eng::ModelKit;

class ViewDraw : public testing_support::TestWorld {
  protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        if (__lsan_disable) __lsan_disable();
        view = new view::View();
        view::ViewOptions o;
        o.width = 320;
        o.height = 180;
        o.hidden = true;
        o.vsync = false;
        if (!view->Open(o)) {
            delete view;
            view = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete view;
        view = nullptr;
    }
    void SetUp() override {
        TestWorld::SetUp();
        if (!view) GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    // One frame drawn; the pixels of its back buffer.
    std::vector<uint8_t> Draw() {
        view->PumpEvents();
        view->EnsureDrawSystem();
        World::Get().Frame(1.0f / 60.0f);
        auto px = view->ReadPixels(w, h);
        view->Present();
        return px;
    }
    vec3 At(const std::vector<uint8_t>& px, vec2 p) const {
        int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(int(p.y), 0, h - 1);
        size_t o = (size_t(y) * size_t(w) + size_t(x)) * 4;
        return vec3(px[o], px[o + 1], px[o + 2]) / 255.0f;
    }
    Camera& MakeCamera() {
        Object& o = CreateObject("cam");
        Camera& c = o.AddComponent<Camera>();
        c.backgroundColor = vec4(0.2f, 0.4f, 0.9f, 1);
        o.transform.localPosition = vec3(0, 6, -8);
        o.transform.LookAt(vec3(0));
        return c;
    }
    void Ground() {
        CreateObject("ground").AddComponent<MeshRenderer>(
            mk::Box(vec3(30, 0.2f, 30), vec4(0.9f, 0.9f, 0.9f, 1)), Material::Create("Lit"));
        Object& g = *World::Get().Find("ground");
        g.transform.localPosition = vec3(0, -0.1f, 0);
    }
    Object& Cube(vec3 at, MeshPtr mesh, MaterialPtr mat) {
        Object& o = CreateObject("cube");
        o.transform.localPosition = at;
        o.AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
        return o;
    }
    static inline view::View* view = nullptr;
    int w = 0, h = 0;
};

TEST_F(ViewDraw, LitMeshOverSkyAndTheSunShadowFollowsTheShadowDistance) {
    Camera& cam = MakeCamera();
    Ground();
    Cube(vec3(0, 0.5f, 0), mk::Box(vec3(1), vec4(1)), Material::Create("Lit", vec4(0.9f, 0.1f, 0.1f, 1)));
    RenderSettings::fog = false;
    auto px = Draw();
    ASSERT_EQ(w, 320);
    vec3 centre = At(px, vec2(cam.WorldToScreenPoint(vec3(0, 0.5f, 0))));
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.3f) << "the red cube is in the middle";
    vec3 sky = At(px, vec2(5, 2));
    EXPECT_NEAR(sky.b, 0.9f, 0.02f) << "clear colour above the horizon";

    // Sunlight travels towards -x and +z, so the cube's top corner throws its shadow there.
    vec2 shaded = vec2(cam.WorldToScreenPoint(vec3(-0.9f, 0, 0.8f)));
    vec2 open = vec2(cam.WorldToScreenPoint(vec3(2.0f, 0, -1.5f)));
    float withShadow = At(px, shaded).r, lit = At(px, open).r;
    EXPECT_LT(withShadow, lit - 0.1f);
    RenderSettings::shadowDistance = 0;
    px = Draw();
    EXPECT_NEAR(At(px, shaded).r, At(px, open).r, 0.05f) << "shadow distance 0 switches shadows off";
}

TEST_F(ViewDraw, ManyObjectsOfOneMeshAndMaterialCostOneDrawPerPass) {
    MakeCamera();
    Ground();
    auto mesh = mk::Icosphere(0.2f, 1, vec4(1));
    auto mat = Material::Create("Lit", vec4(1, 0.8f, 0.2f, 1));
    for (int i = 0; i < 400; ++i)
        Cube(vec3(float(i % 20) * 0.4f - 4, 0.3f, float(i / 20) * 0.4f - 4), mesh, mat);
    // Own material copies with other colours still share the batch.
    CreateObject("x");
    World::Get().FindObjectsOfType<MeshRenderer>()[5]->material().SetColor(vec4(0, 1, 0, 1));
    Draw();
    const auto& s = view->stats();
    EXPECT_LE(s.drawCalls, 4) << "ground and spheres, main pass and shadow pass";
    EXPECT_GE(s.triangles, 400L * 80);
}

TEST_F(ViewDraw, OnlyCastersWhoseShadowsReachTheViewAreDrawnIntoTheShadowMap) {
    Camera& cam = MakeCamera();
    Ground();
    RenderSettings::fog = false;
    Cube(vec3(0, 0.5f, 0), mk::Box(vec3(1), vec4(1)), Material::Create("Lit", vec4(0.9f, 0.1f, 0.1f, 1)));
    auto plain = [] { return Material::Create("Lit", vec4(0.8f, 0.8f, 0.8f, 1)); };
    auto before = Draw();
    long triangles = view->stats().triangles;

    // Tall posts off to the left: in the sun's shadow box, but the sun (towards -x and +z) throws
    // their shadows further left, away from the view.
    for (int i = 0; i < 5; ++i) {
        vec3 at(-20, 3, float(i) * 2 - 2);
        ASSERT_LT(cam.WorldToScreenPoint(at + vec3(0.5f, 3, 0)).x, 0.0f) << "off screen";
        Cube(at, mk::Box(vec3(1, 6, 1), vec4(1)), plain());
    }
    auto withSidePosts = Draw();
    EXPECT_EQ(view->stats().triangles, triangles) << "nothing of them is drawn";
    EXPECT_EQ(withSidePosts, before) << "and the picture is the same";

    // A mast beside and behind the camera, out of sight, whose shadow falls forward across the
    // ground in view.
    for (float y : {0.0f, 10.0f, 20.0f}) {
        vec3 p = cam.WorldToScreenPoint(vec3(8, y, -11));
        ASSERT_TRUE(p.z < 0 || p.x > float(w) || p.y < 0 || p.y > float(h)) << "off screen at height " << y;
    }
    Cube(vec3(8, 10, -11), mk::Box(vec3(0.6f, 20, 0.6f), vec4(1)), plain());
    auto withMast = Draw();
    EXPECT_GT(view->stats().triangles, triangles);
    int darker = 0;
    for (size_t i = 0; i < before.size(); i += 4) darker += withMast[i] + 20 < before[i];
    EXPECT_GT(darker, 50) << "its shadow shows";
}

TEST_F(ViewDraw, ModelsBuiltOneByOneFromOneRecipeShareTheirBatch) {
    MakeCamera();
    Ground();
    // As templates do: each object builds its own mesh and material from the same recipe.
    for (int i = 0; i < 100; ++i)
        Cube(vec3(float(i % 10) * 0.6f - 3, 0.3f, float(i / 10) * 0.6f - 3), mk::Icosphere(0.2f, 1, vec4(1)),
             Material::Create("Lit", vec4(1, 0.8f, float(i) / 100.0f, 1)));
    Draw();
    EXPECT_LE(view->stats().drawCalls, 4) << "ground and spheres, main pass and shadow pass";
}

TEST_F(ViewDraw, CopiesOfOneMeshDrawTogetherAndAnEditedCopyOnItsOwn) {
    MakeCamera();
    Ground();
    // Each object with its own copy (its own id) of one mesh, as a recoloured model keeps one.
    MeshPtr shape = mk::Icosphere(0.2f, 1, vec4(1));
    std::vector<MeshPtr> copies;
    for (int i = 0; i < 20; ++i) {
        copies.push_back(std::make_shared<Mesh>(*shape));
        Cube(vec3(float(i % 5) * 0.6f - 1.5f, 0.3f, float(i / 5) * 0.6f - 1), copies.back(),
             Material::Create("Lit", vec4(1, 0.8f, float(i) / 20.0f, 1)));
    }
    Draw();
    const int together = view->stats().drawCalls;
    EXPECT_LE(together, 4) << "ground and spheres, main pass and shadow pass";
    // One copy changed in place is a shape of its own from then on.
    copies[0]->SetColor(vec4(0.5f, 0, 0, 1));
    copies[0]->MarkChanged();
    Draw();
    EXPECT_EQ(view->stats().drawCalls, together + 2) << "its own draw in each pass";
}

TEST_F(ViewDraw, PanelsAndTextsOfManyCanvasesAreOneDrawPerKind) {
    Camera& cam = MakeCamera();
    RenderSettings::shadowDistance = 0;
    for (int i = 0; i < 6; ++i) {
        Canvas& world = ui::CreateCanvas("panel" + std::to_string(i), RenderMode::WorldSpace);
        world.object().transform.localPosition = vec3(float(i) - 3, 1, 0);
        world.object().transform.localScale = vec3(0.01f);
        world.worldCamera = &cam;
        ui::CreateText("t",
                       ui::CreateImage("p", world.transform(), vec2(80, 40), vec2(0), vec4(1)).transform(),
                       "12", 30, vec2(80, 40))
            .color = vec4(0, 0, 0, 1);
        Canvas& screen = ui::CreateCanvas("hud" + std::to_string(i));
        ui::CreateText(
            "t",
            ui::CreateImage("p", screen.transform(), vec2(40, 20), vec2(i * 40.0f, 0), vec4(1)).transform(),
            "7", 16, vec2(40, 20));
    }
    Draw();
    EXPECT_EQ(view->stats().drawCalls, 2) << "the world canvases, then the screen canvases";
}

TEST_F(ViewDraw, AFullGlyphAtlasGrowsOnceThenStartsOver) {
    view::Font font;
    ASSERT_TRUE(font.Load(view::ViewOptions().fontPath));
    const float small = font.whiteU();
    // Every letter at every size until the atlas has been full twice.
    int start = font.generation(), cp = 'A', px = 20;
    std::vector<float> whiteAtEachStart;
    while (font.generation() < start + 2 && px <= 200) {
        int gen = font.generation();
        font.Get(uint32_t(cp), px);
        if (font.generation() != gen) whiteAtEachStart.push_back(font.whiteU());
        if (++cp > 'Z') cp = 'A', ++px;
    }
    ASSERT_EQ(whiteAtEachStart.size(), 2u);
    EXPECT_FLOAT_EQ(whiteAtEachStart[0], small / 2) << "the first time it doubles";
    EXPECT_FLOAT_EQ(whiteAtEachStart[1], small / 2) << "then it starts over at that size";
    const view::Glyph& g = font.Get('Q', 40);
    EXPECT_GT(g.width, 0);
    EXPECT_LT(g.u1, 0.5f) << "rasterised again near the origin of the fresh atlas";
}

TEST_F(ViewDraw, ScreenCanvasDrawsPanelsAndChineseText) {
    MakeCamera();
    Canvas& c = ui::CreateCanvas("hud");
    Image& panel = ui::CreateImage("panel", c.transform(), vec2(200, 60), vec2(0), vec4(1));
    Text& t = ui::CreateText("label", panel.transform(), "", 40, vec2(200, 60));
    t.color = vec4(0, 0, 0, 1);
    auto dark = [&](const std::vector<uint8_t>& px) {
        int n = 0;
        for (int y = 60; y < 120; ++y)
            for (int x = 60; x < 260; ++x) n += At(px, vec2(x, y)).r < 0.3f;
        return n;
    };
    auto blank = Draw();
    EXPECT_EQ(At(blank, vec2(160, 90)), vec3(1)) << "the white panel in the middle";
    EXPECT_EQ(dark(blank), 0);
    t.text = "奖励岛";
    EXPECT_GT(dark(Draw()), 300) << "the glyphs show";
}

// The dark pixels' bounding box inside [lo, hi): x0, y0, x1, y1 (y down), or all -1 when none.
glm::ivec4 InkBox(const std::vector<uint8_t>& px, int w, glm::ivec2 lo, glm::ivec2 hi) {
    glm::ivec4 box(-1);
    for (int y = lo.y; y < hi.y; ++y)
        for (int x = lo.x; x < hi.x; ++x) {
            size_t o = (size_t(y) * size_t(w) + size_t(x)) * 4;
            if (px[o] > 80) continue;
            box = box.x < 0 ? glm::ivec4(x, y, x, y)
                            : glm::ivec4(std::min(box.x, x), std::min(box.y, y), std::max(box.z, x),
                                         std::max(box.w, y));
        }
    return box;
}

TEST_F(ViewDraw, TheTextScaleGrowsATextWithRoomAndKeepsALongOneInsideItsBox) {
    MakeCamera();
    Canvas& c = ui::CreateCanvas("hud");
    // A white page; on it two label boxes: a roomy one at the top, a tight one at the bottom.
    ui::CreateImage("page", c.transform(), vec2(320, 180), vec2(0), vec4(1));
    Text& roomy = ui::CreateText("roomy", c.transform(), "Music", 24, vec2(200, 60), vec2(0, 45));
    Text& tight =
        ui::CreateText("tight", c.transform(), "Reset the progress now", 24, vec2(260, 32), vec2(0, -45));
    for (Text* t : {&roomy, &tight}) {
        t->color = vec4(0, 0, 0, 1);
        t->wrap = false;
        t->alignment = TextAnchor::MiddleCenter;
    }
    // Screen rows run down: the roomy box spans rows 15..75, the tight one rows 119..151.
    auto ink = [&](const std::vector<uint8_t>& px, bool top) {
        return top ? InkBox(px, w, {0, 0}, {w, 90}) : InkBox(px, w, {0, 90}, {w, h});
    };
    auto designed = Draw();
    SetTextScale(1.25f);
    auto scaled = Draw();
    SetTextScale(1);
    glm::ivec4 a = ink(designed, true), b = ink(scaled, true);
    ASSERT_GE(a.x, 0) << "the roomy label shows";
    float grown = float(b.z - b.x) / float(a.z - a.x);
    EXPECT_GT(grown, 1.15f) << "a label with room is drawn about a quarter larger";
    EXPECT_LT(grown, 1.35f);
    glm::ivec4 t0 = ink(designed, false), t1 = ink(scaled, false);
    const int left = 160 - 130, right = 160 + 130, top = 90 + 45 - 16, bottom = 90 + 45 + 16;
    ASSERT_GE(t0.x, left) << "the tight label fits its box as designed";
    ASSERT_LE(t0.z, right);
    EXPECT_GE(t1.x, left) << "the long label stays inside its box";
    EXPECT_LE(t1.z, right);
    EXPECT_GE(t1.y, top);
    EXPECT_LE(t1.w, bottom);
    EXPECT_GE(t1.z - t1.x, t0.z - t0.x) << "and is not drawn smaller than designed";
}

TEST_F(ViewDraw, ScreenshotIsAPng) {
    MakeCamera();
    std::string path = dataDir + "/shot.png";
    Draw();
    view->PumpEvents();
    World::Get().Frame(1.0f / 60.0f);
    ASSERT_TRUE(view->SaveScreenshot(path));
    view->Present();
    std::ifstream f(path, std::ios::binary);
    char head[24] = {};
    f.read(head, 24);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    auto be32 = [&](int at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 320u);
    EXPECT_EQ(be32(20), 180u);

    // The game's screenshot key asks for twice the resolution; the view draws it off screen.
    std::string big = dataDir + "/big.png";
    ScreenCapture::CaptureScreenshot(big, 2);
    Draw();
    std::ifstream g(big, std::ios::binary);
    g.read(head, 24);
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 360u);
    EXPECT_EQ(Screen::width, 320) << "the screen size is back";
}

TEST_F(ViewDraw, HoneyFillAmountRunsFromEmptyToBrimming) {
    Camera& cam = MakeCamera();
    RenderSettings::fog = false;
    RenderSettings::shadowDistance = 0;
    Object& jar = CreateObject("honey");
    jar.transform.localPosition = vec3(0, 0, 0);
    jar.transform.localScale = vec3(3);
    auto mat = Material::Create("Honey", vec4(1, 0.6f, 0.1f, 1));
    jar.AddComponent<MeshRenderer>(mk::Cylinder(0.5f, 0.5f, 1.0f, 12, vec4(1)), mat);
    // Sample the front of the jar low and high (world y 0.4 and 2.6 of its 3 m).
    vec2 low = vec2(cam.WorldToScreenPoint(vec3(0, 0.4f, -1.5f)));
    vec2 high = vec2(cam.WorldToScreenPoint(vec3(0, 2.6f, -1.5f)));
    auto isHoney = [](vec3 c) { return c.r > 0.45f && c.b < 0.35f; };
    struct Case {
        float fill;
        bool low, high;
    } cases[] = {{10, false, false}, {1.85f, true, false}, {0, true, true}, {-10, true, true}};
    for (const Case& k : cases) {
        mat->SetFloat("_FillAmount", k.fill);
        auto px = Draw();
        EXPECT_EQ(isHoney(At(px, low)), k.low) << "fill " << k.fill << " at the bottom";
        EXPECT_EQ(isHoney(At(px, high)), k.high) << "fill " << k.fill << " at the top";
    }
}

TEST_F(ViewDraw, SeaRunsFromShallowAtTheShoreToDeepFarOut) {
    Object& camObj = CreateObject("cam");
    Camera& cam = camObj.AddComponent<Camera>();
    camObj.transform.localPosition = vec3(0, 30, 0);
    camObj.transform.LookAt(vec3(0, 0, 0.01f));
    RenderSettings::fog = false;
    RenderSettings::shadowDistance = 0;
    auto mat = Material::Create("Sea");
    vec4 shallow(0.2f, 0.9f, 0.8f, 1), deep(0.05f, 0.15f, 0.6f, 1);
    mat->SetColor("_DepthGradientShallow", shallow);
    mat->SetColor("_DepthGradientDeep", deep);
    mat->SetColor("_FoamColor", vec4(1));
    // Land is a disc of 5 m; the water is fully deep 20 m out.
    CreateObject("sea").AddComponent<MeshRenderer>(
        mk::Sea(
            80, 80, [](float x, float z) { return std::sqrt(x * x + z * z) - 5.0f; }, 20.0f),
        mat);
    auto px = Draw();
    vec3 foam = At(px, vec2(cam.WorldToScreenPoint(vec3(5.4f, 0, 0))));
    vec3 near = At(px, vec2(cam.WorldToScreenPoint(vec3(8.5f, 0, 0))));
    vec3 far = At(px, vec2(cam.WorldToScreenPoint(vec3(0, 0, 19.0f))));
    EXPECT_GT(foam.r, 0.85f) << "white foam at the shoreline";
    EXPECT_GT(near.g, far.g + 0.3f) << "turquoise shallows, deep blue further out";
    EXPECT_NEAR(far.b, deep.b * 0.9f, 0.15f);
}
