#pragma once
// Building navigation data from an island's walkable geometry and its obstacles (Recast).
//
// What a designer or gameplay programmer can rely on:
// - Walkable geometry is given as world-space triangles with the render meshes' winding (front
//   faces clockwise seen from outside, so a ground face seen from above is walkable). Faces steeper
//   than `agentSlope`, or with less than `agentHeight` of head room, are not walkable.
// - Obstacles (buildings) are boxes turned about the vertical axis and upright cylinders. The ground
//   under them is cut out, and so is a margin of `agentRadius` around them and around every edge, so
//   that an agent's centre can go anywhere the mesh goes without its body entering a building.
// - The data is cut into tiles of NavMesh::kTileSize metres on a grid shared by all navigation data,
//   so several islands' data can be in service together and be taken out one by one.
// - The result is plain data (no live references): it can be added to and removed from the
//   navigation system any number of times (NavMesh.h). Building the same input gives the same data.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  // metres
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // highest step an agent walks up
    float agentSlope = 45.0f;    // steepest walkable face, degrees
    float cellSize = 0.3f;       // horizontal resolution, metres (rounded so that whole cells fill a tile)
    float cellHeight = 0.2f;     // vertical resolution, metres
    float minRegionArea = 4.0f;  // square metres; smaller isolated walkable patches are dropped
    int threads = 0;  // tiles built in parallel (0: up to four, as cores allow); same result either way
};

// Everything the builder reads, in world space.
struct NavMeshSources {
    std::vector<vec3> vertices;
    std::vector<int> triangles;  // three indices per triangle into vertices
    struct Box {
        vec3 center;
        vec3 size;         // full extents
        float yaw = 0.0f;  // degrees about +y (the engine's turn direction)
    };
    struct Cylinder {
        vec3 base;  // centre of the bottom face
        float radius;
        float height;
    };
    std::vector<Box> boxes;
    std::vector<Cylinder> cylinders;

    // Appends a mesh given in its object's local space with that object's local-to-world matrix.
    void AddMesh(const std::vector<vec3>& positions, const std::vector<uint32_t>& indices,
                 const mat4& localToWorld = mat4(1.0f));
    void AddBox(vec3 center, vec3 size, float yawDegrees = 0.0f) {
        boxes.push_back({center, size, yawDegrees});
    }
    void AddCylinder(vec3 base, float radius, float height) { cylinders.push_back({base, radius, height}); }
};

// Built navigation data: one Detour tile blob per non-empty tile.
struct NavMeshData {
    struct Tile {
        int x = 0, z = 0;
        std::vector<unsigned char> blob;
    };
    std::vector<Tile> tiles;
    NavMeshBuildSettings settings;
    vec3 boundsMin{0.0f}, boundsMax{0.0f};
    int polygonCount = 0;
};

using NavMeshDataPtr = std::shared_ptr<const NavMeshData>;

class NavMeshBuilder {
  public:
    // Never fails: geometry with nothing walkable gives data without tiles. Problems are logged.
    static NavMeshDataPtr Build(const NavMeshSources& sources, const NavMeshBuildSettings& settings = {});
};

}  // namespace eng
