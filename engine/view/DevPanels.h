#pragma once
// Developer panels drawn with Dear ImGui inside the desktop view. The app registers them; a
// panel function makes ImGui calls (ImGui::Begin ... ImGui::End) and runs once a frame. Only code
// that links the view (app/, tools) includes ImGui; game code never does.
#include <functional>

namespace eng::view {

using PanelFn = std::function<void()>;
// Returns an id for RemoveImGuiPanel.
int AddImGuiPanel(PanelFn panel);
void RemoveImGuiPanel(int id);
// Runs every panel (the view calls this between ImGui's NewFrame and Render).
void RunImGuiPanels();
bool HasImGuiPanels();

}  // namespace eng::view
