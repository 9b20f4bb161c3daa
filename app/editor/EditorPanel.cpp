/*
 * Draws the island editor's window and markers and turns clicks and buttons into edits of the
 * session. Each frame Draw finds the ground under the pointer, queues the work of a click, then
 * draws the markers and the window. Edits go through Ask into pending_ as closures and run only
 * when RunPending is called. After then sets the status line and compares the session's text with
 * savedText_ to set the unsaved mark.
 */
#include "app/editor/EditorPanel.h"

#include <imgui.h>

#include <cmath>

#include "app/editor/IslandSession.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "world/Flower.h"
#include "world/FlowersGenerator.h"

namespace {
// Indexed by brush_.templateChoice, and the combo box shows this same array, so the order here
// decides which template a stored choice means; the default 0 is the ordinary flower.
const char* const kBrushTemplates[] = {kOrdinaryFlowerTemplate, kSubstituteFlowerTemplate};
const char* const kFlowerTemplates[] = {kBonusFlowerTemplate, kSubstituteFlowerTemplate, kOrdinaryFlowerTemplate};
// Places an island may have besides the numbered wild hives and chests.
const char* const kPlaceNames[] = {"BeeHive",      "HoneyBagMarket", "SellMarket",  "BoatsDock",
                                   "LevelChanger", "BoosterSpeed",   "BoosterPower", "TeleportArtifact"};

ImU32 Rgba(int r, int g, int b, int a = 255) {
    return IM_COL32(r, g, b, a);
}
}  // namespace

// The text the session has at construction counts as saved, so an edit shows as unsaved once the
// text differs from it.
EditorPanel::EditorPanel(IslandSession& session, eng::Camera& camera)
    : session_(session), camera_(camera), savedText_(session.Text()) {}

// Gives false for a point no farther than the near plane and leaves screen untouched, so callers
// must skip the point instead of drawing at the last position.
bool EditorPanel::Project(eng::vec3 world, eng::vec2& screen) const {
    eng::vec3 s = camera_.WorldToScreenPoint(world);
    if (s.z <= camera_.nearClip) return false;
    screen = {s.x, s.y};
    return true;
}

void EditorPanel::Draw() {
    const ImGuiIO& io = ImGui::GetIO();
    // The brush follows the pointer over the island, else rests at the camera's pivot.
    brushAt_ = restingBrush;
    eng::vec3 hit;
    // WantCaptureMouse keeps a click on a panel widget from also reaching the island. The pick
    // comes last and is skipped when an earlier test fails, so hit may be read only when
    // overIsland is true.
    bool overIsland = !io.WantCaptureMouse && ImGui::IsMousePosValid() &&
                      session_.Pick(camera_.ScreenPointToRay(eng::Input::pointerPosition()), hit);
    if (overIsland) brushAt_ = hit;
    // Runs before Controls, so a click uses the tool that was chosen by the end of the previous
    // frame.
    if (overIsland && ImGui::IsMouseClicked(0)) Clicked(hit);
    Markers();
    Controls();
}

// Queues the edit that the current tool makes at this point. The tool is decided now and the point
// is copied into the closure, but the brush settings, place name and flower choices are read
// through this when RunPending runs the closure.
void EditorPanel::Clicked(eng::vec3 at) {
    eng::vec2 flat{at.x, at.z};
    switch (tool_) {
        case Tool::Brush:
            Ask([this, at] {
                FlowersGenerator* g = session_.brush();
                if (!g) return;
                // The brush has to stand at the clicked point and hold the panel's settings before
                // GenerateFlowers is called on it.
                g->transform().SetPosition(at);
                ApplyBrush(*g);
                session_.Brush(&FlowersGenerator::GenerateFlowers);
                // The brush is fetched again after the command instead of reusing g, and a null
                // one is reported as 0 flowers.
                FlowersGenerator* now = session_.brush();
                After(true, "", std::string(brush_.erasing ? "erased" : "planted") + ": the brush now knows " +
                                    std::to_string(now ? now->generatedFlowers.size() : 0) + " flowers");
            });
            break;
        case Tool::Place:
            Ask([this, flat] {
                std::string error;
                After(session_.SetPlace(place_, flat, &error), error, place_ + " placed");
            });
            break;
        case Tool::Flower:
            Ask([this, flat] {
                std::string error;
                IslandFlowerData f{flat, kFlowerTemplates[flowerChoice_], flowerTier_, flowerPinned_, false};
                After(session_.PlaceFlower(f, &error), error, f.flowerTemplate + " put down");
            });
            break;
        case Tool::Remove:
            Ask([this, flat] {
                std::string error;
                After(session_.RemoveFlowerNear(flat, 1.5f, &error), error, "flower taken away");
            });
            break;
    }
}

// A setting added to BrushSettings must be copied here too, or the slider would change the panel
// and leave the brush as it was.
void EditorPanel::ApplyBrush(FlowersGenerator& g) const {
    g.radius = brush_.radius;
    g.amount = brush_.amount;
    g.destroyDistance = brush_.destroyDistance;
    g.flowerTier = brush_.tier;
    g.customFlowerIndexForModel = brush_.modelIndex;
    g.isErasing = brush_.erasing;
    g.flowerTemplate = kBrushTemplates[brush_.templateChoice];
}

// Comparing whole texts instead of setting a flag on each edit means that an undo which brings
// back the saved text also clears the unsaved mark. The error is used only when ok is false.
void EditorPanel::After(bool ok, const std::string& error, const std::string& done) {
    message_ = ok ? done : "refused: " + error;
    unsaved_ = session_.Text() != savedText_;
}

void EditorPanel::RunPending() {
    // The queue is swapped out first, so work that calls Ask while running cannot disturb this
    // loop; what it adds waits for the next call.
    std::vector<std::function<void()>> work;
    work.swap(pending_);
    for (auto& w : work) w();
}

std::vector<std::string> EditorPanel::PlaceChoices() const {
    const auto& places = session_.data().places;
    std::vector<std::string> out(std::begin(kPlaceNames), std::end(kPlaceNames));
    // The numbered ones there are, and the next number of each.
    for (const char* prefix : {"WildHive", "Chest"}) {
        // Counting from 1 stops at the first number not in use. With WildHive1 and WildHive2 on
        // the island the loop adds both and ends at n = 3, and the line after it offers WildHive3
        // as a new place.
        int n = 1;
        for (; places.count(prefix + std::to_string(n)); ++n) out.push_back(prefix + std::to_string(n));
        out.push_back(prefix + std::to_string(n));
    }
    return out;
}

void EditorPanel::Controls() {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(330, 0), ImGuiCond_FirstUseEver);
    ImGui::Begin("Island editor", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::Text("%s%s", session_.data().name.c_str(), unsaved_ ? "  (unsaved changes)" : "");
    ImGui::TextDisabled("%s", session_.document().path().c_str());
    ImGui::TextDisabled("WASD move, right drag turn, wheel zoom, click applies");
    ImGui::Separator();

    // RadioButton writes an int, so the tool goes through a copy and is cast back after the four
    // buttons.
    int tool = int(tool_);
    ImGui::RadioButton("brush", &tool, int(Tool::Brush));
    ImGui::SameLine();
    ImGui::RadioButton("place", &tool, int(Tool::Place));
    ImGui::SameLine();
    ImGui::RadioButton("flower", &tool, int(Tool::Flower));
    ImGui::SameLine();
    ImGui::RadioButton("remove", &tool, int(Tool::Remove));
    tool_ = Tool(tool);

    if (ImGui::CollapsingHeader("Flower brush", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::Checkbox("erase", &brush_.erasing);
        ImGui::SliderFloat("radius", &brush_.radius, 1, 20, "%.1f m");
        ImGui::SliderInt("density", &brush_.amount, 0, 200, "%d a stroke");
        ImGui::SliderFloat("spacing", &brush_.destroyDistance, 0.5f, 6, "%.1f m");
        ImGui::SliderInt("tier", &brush_.tier, 0, 9);
        ImGui::SliderInt("model index", &brush_.modelIndex, -1, 9, brush_.modelIndex < 1 ? "none" : "%d");
        ImGui::Combo("template", &brush_.templateChoice, kBrushTemplates, IM_ARRAYSIZE(kBrushTemplates));
        FlowersGenerator* g = session_.brush();
        ImGui::Text("planted by the brush: %d", g ? int(g->generatedFlowers.size()) : 0);
        // The commands over every flower the brush knows take the present settings too.
        auto command = [this](const char* label, void (FlowersGenerator::*op)(), const char* done) {
            // On frames without a press nothing is queued. The closure below copies op and done,
            // because this lambda's parameters are gone by the time it runs.
            if (!ImGui::Button(label)) return;
            Ask([this, op, done] {
                if (FlowersGenerator* g = session_.brush()) ApplyBrush(*g);
                session_.Brush(op);
                After(true, "", done);
            });
        };
        command("thin all", &FlowersGenerator::ClearAll, "thinned every planted flower");
        ImGui::SameLine();
        command("update all", &FlowersGenerator::UpdateAllFlower, "planted afresh with the settings");
        ImGui::SameLine();
        command("destroy all", &FlowersGenerator::DestroyAllFlower, "every planted flower destroyed");
    }
    if (ImGui::CollapsingHeader("Places", ImGuiTreeNodeFlags_DefaultOpen)) {
        if (ImGui::BeginCombo("place", place_.c_str())) {
            for (const std::string& name : PlaceChoices()) {
                bool there = session_.data().places.count(name) != 0;
                std::string label = name + (there ? "" : "  (new)");
                if (ImGui::Selectable(label.c_str(), name == place_)) {
                    place_ = name;
                    // Choosing a name also switches to the place tool, so the next click on the
                    // island puts that place down.
                    tool_ = Tool::Place;
                }
            }
            ImGui::EndCombo();
        }
        if (ImGui::Button("remove place"))
            Ask([this] {
                std::string error;
                After(session_.RemovePlace(place_, &error), error, place_ + " removed");
            });
    }
    if (ImGui::CollapsingHeader("Single flowers", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::Combo("kind", &flowerChoice_, kFlowerTemplates, IM_ARRAYSIZE(kFlowerTemplates));
        ImGui::SliderInt("flower tier", &flowerTier_, 0, 9);
        ImGui::SliderInt("pinned", &flowerPinned_, -1, 9, flowerPinned_ < 1 ? "none" : "%d");
    }
    ImGui::Separator();
    ImGui::BeginDisabled(!session_.CanUndo());
    bool undo = ImGui::Button("undo") ||
                (ImGui::GetIO().KeyCtrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Z)));
    ImGui::EndDisabled();
    // BeginDisabled stops only the button, while Ctrl+Z is read straight from the keyboard, so
    // CanUndo is asked again here.
    if (undo && session_.CanUndo())
        Ask([this] { After(session_.Undo(), "the island could not be built again", "undone"); });
    ImGui::SameLine();
    if (ImGui::Button("save"))
        Ask([this] {
            std::string error;
            bool ok = session_.Save(&error);
            // Must come before After, which compares against savedText_; a failed save leaves it
            // alone and the unsaved mark stays.
            if (ok) savedText_ = session_.Text();
            After(ok, error, "saved " + session_.document().path());
        });
    if (!message_.empty()) ImGui::TextWrapped("%s", message_.c_str());
    ImGui::End();
}

void EditorPanel::Markers() {
    // The background list is drawn behind ImGui's windows, so markers never cover the panel.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    eng::vec2 s;
    for (const auto& [name, at] : session_.data().places) {
        if (!Project(session_.Ground(at), s)) continue;
        bool chosen = name == place_ && tool_ == Tool::Place;
        draw->AddCircleFilled(ImVec2(s.x, s.y), chosen ? 9.0f : 6.0f, chosen ? Rgba(255, 220, 60) : Rgba(40, 90, 220));
        draw->AddText(ImVec2(s.x + 10, s.y - 8), Rgba(255, 255, 255), name.c_str());
    }
    if (Project(session_.Ground(session_.data().start), s)) {
        draw->AddCircle(ImVec2(s.x, s.y), 8.0f, Rgba(255, 255, 255), 16, 2.0f);
        draw->AddText(ImVec2(s.x + 10, s.y - 8), Rgba(255, 255, 255), "start");
    }
    // The flowers the brush knows carry a small cyan dot: only those do its commands touch.
    if (FlowersGenerator* g = session_.brush())
        for (auto& ref : g->generatedFlowers)
            if (Flower* f = ref.get(); f && Project(f->transform().position(), s))
                draw->AddCircleFilled(ImVec2(s.x, s.y), 4.5f, Rgba(60, 230, 255));
    if (tool_ != Tool::Brush) return;
    // The brush's outline on the ground, in red so that it stands out against the meadow.
    std::vector<ImVec2> ring;
    // Steps of 7.5 degrees give 49 points, the last repeating the first to close the ring, since
    // the polyline is drawn open. At i = 12 the angle is a quarter turn and the point lies one
    // radius along +z. Each point takes its own ground height, so the outline follows slopes, and
    // is lifted 0.05 to stay clear of the surface.
    for (int i = 0; i <= 48; ++i) {
        float a = 6.2831853f * float(i) / 48.0f;
        eng::vec2 p = eng::vec2(brushAt_.x, brushAt_.z) + eng::vec2(std::cos(a), std::sin(a)) * brush_.radius;
        if (Project(session_.Ground(p) + eng::vec3(0, 0.05f, 0), s)) ring.push_back(ImVec2(s.x, s.y));
    }
    if (ring.size() > 1) draw->AddPolyline(ring.data(), int(ring.size()), Rgba(235, 40, 40), 0, 3.0f);
}
