#pragma once
// The editor's Dear ImGui panel and what it draws over the island: the brush (radius, density,
// spacing, tier, model index, erase or plant) and the brush's commands, placing and moving the
// places and putting down or taking away single flowers, Undo and Save, and the markers (places,
// the flowers the brush knows, the brush's outline in red). The panel runs while the view draws,
// so what it asks for is kept and done between frames (RunPending), never in the middle of a draw.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Camera;
}
class FlowersGenerator;
class IslandSession;

class EditorPanel {
  public:
    EditorPanel(IslandSession& session, eng::Camera& camera);

    // The ImGui calls of one frame (inside the view's draw).
    void Draw();
    // Does what the panel and the clicks asked for this frame.
    void RunPending();
    // Where the brush is drawn when no pointer is over the island (the camera's pivot).
    eng::vec3 restingBrush{0.0f};

  private:
    enum class Tool { Brush, Place, Flower, Remove };
    struct BrushSettings {
        float radius = 3, destroyDistance = 2.1f;
        int amount = 12, tier = 0, modelIndex = -1;
        bool erasing = false;
        int templateChoice = 0;  // into kBrushTemplates
    };

    void Controls();
    void Markers();
    void Clicked(eng::vec3 at);
    // The panel keeps the brush's settings (an undo builds the island, and its brush, again) and
    // hands them to the brush before each of its commands.
    void ApplyBrush(FlowersGenerator& g) const;
    void Ask(std::function<void()> work) { pending_.push_back(std::move(work)); }
    void After(bool ok, const std::string& error, const std::string& done);
    std::vector<std::string> PlaceChoices() const;
    bool Project(eng::vec3 world, eng::vec2& screen) const;

    IslandSession& session_;
    eng::Camera& camera_;
    Tool tool_ = Tool::Brush;
    BrushSettings brush_;
    std::string place_ = "BeeHive";
    int flowerChoice_ = 0, flowerTier_ = 0, flowerPinned_ = -1;
    eng::vec3 brushAt_{0.0f};
    std::string message_;
    std::string savedText_;
    bool unsaved_ = false;
    std::vector<std::function<void()>> pending_;
};
