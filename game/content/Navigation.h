#pragma once
// Navigation pieces of the content: the island's walkable surface (built once per island and
// shared by every copy of it) and the keeper's agent.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Object;
}
class PlayerController;

namespace content {

// Adds a "Navigation" child with the island's surface and the switch that puts it in service.
// Only dry ground (every corner above the sea) is walkable.
void AttachNavigation(eng::Object& island, const std::string& islandName,
                      const std::vector<eng::vec3>& positions, const std::vector<uint32_t>& indices);
void AddKeeperMover(eng::Object& keeper, PlayerController& controller);

}  // namespace content
