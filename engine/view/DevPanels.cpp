/*
 * Keeps the registered panel functions in one list and calls them in the order they were added.
 */
#include "engine/view/DevPanels.h"

#include <algorithm>
#include <vector>

namespace eng::view {
namespace {
struct Entry {
    int id;
    PanelFn fn;
};
std::vector<Entry>& Panels() {
    static std::vector<Entry> list;
    return list;
}
int nextId = 1;
}  // namespace

int AddImGuiPanel(PanelFn panel) {
    Panels().push_back({nextId, std::move(panel)});
    return nextId++;
}

void RemoveImGuiPanel(int id) {
    auto& p = Panels();
    p.erase(std::remove_if(p.begin(), p.end(), [id](const Entry& e) { return e.id == id; }), p.end());
}

void RunImGuiPanels() {
    // A panel removed by an earlier one still runs this time; a new one waits for the next run.
    auto copy = Panels();  // a panel may add or remove panels
    for (auto& e : copy) e.fn();
}

bool HasImGuiPanels() {
    return !Panels().empty();
}

}  // namespace eng::view
