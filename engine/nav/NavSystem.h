#pragma once
// Internal to engine/nav: the Detour mesh in service, its query object and the agents' crowd.
// Gameplay code uses NavMesh, NavMeshSurface and NavMeshAgent instead.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace eng {

class NavSystem {
  public:
    static constexpr int kMaxAgents = 256;
    static constexpr float kMaxAgentRadius = 2.0f;
    // How far from a point the mesh is searched when placing agents and destinations.
    static constexpr float kReachAcross = 2.0f, kReachUpDown = 3.0f;

    static NavSystem& Get();
    static NavSystem* Existing();
    ~NavSystem();

    NavMeshDataHandle Add(const NavMeshDataPtr& data);
    void Remove(NavMeshDataHandle h);
    bool InService(NavMeshDataHandle h) const { return handles_.count(h.id) != 0; }

    // Nearest polygon and point within the half extents.
    bool Nearest(vec3 p, vec3 halfExtents, dtPolyRef& ref, vec3& point) const;
    bool Path(vec3 from, vec3 to, std::vector<vec3>& corners) const;

    void Register(NavMeshAgent& a);
    void Unregister(NavMeshAgent& a);
    bool Place(NavMeshAgent& a, vec3 position);
    bool RequestTarget(NavMeshAgent& a, vec3 target);
    void RequestVelocity(NavMeshAgent& a, vec3 v);
    void ResetTarget(NavMeshAgent& a);
    void Move(NavMeshAgent& a, vec3 offset);
    float Remaining(const NavMeshAgent& a) const;
    bool OnMesh(const NavMeshAgent& a) const;

    void Update(float dt);

  private:
    NavSystem();
    struct Instance {
        NavMeshDataPtr data;
        int layer = 0;
        std::vector<dtTileRef> tiles;
        int holders = 0;
    };
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) const;
    void WritePose(NavMeshAgent& a, const dtCrowdAgent& ag, float dt);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    dtQueryFilter filter_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::map<int, Instance*> handles_;
    int nextHandle_ = 1;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were switched on
    bool fullLogged_ = false;
};

}  // namespace eng
