/*
 * Puts streamed navigation tiles into one Detour mesh and steers agents over it with a Detour
 * crowd. The static calls at the top forward to a single shared system, which is created on demand
 * and deleted when the world resets. Data sets are reference counted, so their tiles stay in the
 * mesh until the last handle is removed. Each frame the agents' transforms and settings flow into
 * the crowd, the crowd takes a step, and the resulting positions flow back. The last position
 * written to a transform is remembered, and a differing one is treated as a teleport.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"

namespace eng {
namespace {

NavSystem* instance = nullptr;
constexpr unsigned short kWalkFlag = 1;
// Bounds both the polygon route and its corner list. A route that needs more polygons is cut here
// and then handled like an unreachable goal.
constexpr int kMaxPathPolys = 512;

vec3 Glm(const float* p) {
    return vec3(p[0], p[1], p[2]);
}

}  // namespace

// --- NavMesh ----------------------------------------------------------------------------------

NavMeshDataHandle NavMesh::AddNavMeshData(const NavMeshDataPtr& data) {
    // Adding goes through Get and so creates the system; the other static calls test the pointer
    // and do nothing, or return false, while none exists.
    return NavSystem::Get().Add(data);
}

void NavMesh::RemoveNavMeshData(NavMeshDataHandle h) {
    if (instance) instance->Remove(h);
}

bool NavMesh::IsInService(NavMeshDataHandle h) {
    return instance && instance->InService(h);
}

bool NavMesh::SamplePosition(vec3 point, float maxDistance, NavMeshHit& hit) {
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!instance || !(maxDistance >= 0)) return false;
    dtPolyRef ref;
    vec3 p;
    // The search volume is a box, which reaches further at its corners than maxDistance, hence the
    // length test below. With maxDistance 2, a point offset by (1.5, 0, 1.5) is inside the box but
    // about 2.12 away, so it is rejected.
    if (!instance->Nearest(point, vec3(maxDistance), ref, p)) return false;
    float d = glm::length(p - point);
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    return true;
}

bool NavMesh::CalculatePath(vec3 from, vec3 to, std::vector<vec3>& corners) {
    corners.clear();
    return instance && instance->Path(from, to, corners);
}

// --- the system -------------------------------------------------------------------------------

NavSystem* NavSystem::Existing() {
    return instance;
}

NavSystem& NavSystem::Get() {
    if (instance) return *instance;
    // The reset hook is added once per process, while the update is registered again for each new
    // instance. Both lambdas go through the global pointer, so an update that runs after the
    // deletion does nothing.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        World::AddResetHook([] {
            delete instance;
            instance = nullptr;
        });
    }
    instance = new NavSystem();
    World::Get().AddSystem(Stage::Tween, [] {
        if (instance) instance->Update(Time::deltaTime);
    });
    return *instance;
}

NavSystem::NavSystem() {
    mesh_ = dtAllocNavMesh();
    dtNavMeshParams p{};
    p.tileWidth = p.tileHeight = NavMesh::kTileSize;
    p.maxTiles = NavMesh::kMaxTiles;
    p.maxPolys = NavMesh::kMaxPolysPerTile;
    mesh_->init(&p);
    query_ = dtAllocNavMeshQuery();
    query_->init(mesh_, 4096);
    crowd_ = dtAllocCrowd();
    crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_);
    // The crowd gets a copy of this filter in its slot 0, the slot ParamsOf selects, so path
    // queries and crowd steering accept the same polygons.
    filter_.setIncludeFlags(kWalkFlag);
    filter_.setExcludeFlags(0);
    *crowd_->getEditableFilter(0) = filter_;
}

NavSystem::~NavSystem() {
    // The agents outlive the system. Clearing their slot and flag makes a later Unregister return
    // early and lets them register again with a new system.
    for (NavMeshAgent* a : agents_) {
        a->slot_ = -1;
        a->registered_ = false;
    }
    // The crowd and the query both point at the mesh, so it is freed last.
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

NavMeshDataHandle NavSystem::Add(const NavMeshDataPtr& data) {
    if (!data) {
        Log::Error("navigation: no data to add");
        return {};
    }
    Instance* inst = nullptr;
    for (auto& i : instances_)
        if (i->data == data) inst = i.get();
    if (!inst) {
        // Each data set takes its own tile layer, so that two islands' tiles at one place can coexist.
        int layer = 0;
        // Takes the lowest free layer: with 0 and 2 in use, the next set gets 1.
        while (std::any_of(instances_.begin(), instances_.end(), [&](auto& i) { return i->layer == layer; }))
            ++layer;
        auto fresh = std::make_unique<Instance>();
        fresh->data = data;
        fresh->layer = layer;
        for (const auto& t : data->tiles) {
            // The mesh frees this block itself because of DT_TILE_FREE_DATA, so it must come from
            // dtAlloc. Copying also keeps the layer patch out of the caller's shared data.
            auto* blob = static_cast<unsigned char*>(dtAlloc(int(t.blob.size()), DT_ALLOC_PERM));
            std::memcpy(blob, t.blob.data(), t.blob.size());
            reinterpret_cast<dtMeshHeader*>(blob)->layer = layer;
            dtTileRef ref = 0;
            if (dtStatusFailed(mesh_->addTile(blob, int(t.blob.size()), DT_TILE_FREE_DATA, 0, &ref))) {
                // A failed addTile has not taken ownership, so the block is freed here. Tiles
                // added before it are taken out again, leaving no half-loaded set.
                dtFree(blob);
                Log::Error("navigation: tile " + std::to_string(t.x) + "," + std::to_string(t.z) +
                           " could not be added (too many tiles in service?)");
                for (dtTileRef r : fresh->tiles) mesh_->removeTile(r, nullptr, nullptr);
                return {};
            }
            fresh->tiles.push_back(ref);
        }
        inst = fresh.get();
        instances_.push_back(std::move(fresh));
    }
    // Adding the same data twice gives two handles and a count of 2, and the tiles go only when
    // both are removed.
    ++inst->holders;
    int id = nextHandle_++;
    handles_[id] = inst;
    return {id};
}

void NavSystem::Remove(NavMeshDataHandle h) {
    auto it = handles_.find(h.id);
    if (it == handles_.end()) return;
    Instance* inst = it->second;
    handles_.erase(it);
    if (--inst->holders > 0) return;
    for (dtTileRef r : inst->tiles) mesh_->removeTile(r, nullptr, nullptr);
    instances_.erase(
        std::find_if(instances_.begin(), instances_.end(), [&](auto& i) { return i.get() == inst; }));
}

bool NavSystem::Nearest(vec3 p, vec3 halfExtents, dtPolyRef& ref, vec3& point) const {
    // Finding nothing in the box still counts as success in Detour, with a zero reference, so both
    // are tested. On failure the caller's point is left unchanged.
    ref = 0;
    float out[3];
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &halfExtents.x, &filter_, &ref, out)) || !ref)
        return false;
    point = Glm(out);
    return true;
}

bool NavSystem::Path(vec3 from, vec3 to, std::vector<vec3>& corners) const {
    const vec3 reach(kReachAcross, kReachUpDown, kReachAcross);
    dtPolyRef a, b;
    vec3 pa, pb;
    if (!Nearest(from, reach, a, pa) || !Nearest(to, reach, b, pb)) return false;
    dtPolyRef path[kMaxPathPolys];
    int n = 0;
    if (dtStatusFailed(query_->findPath(a, b, &pa.x, &pb.x, &filter_, path, &n, kMaxPathPolys)) || n == 0)
        return false;
    if (path[n - 1] != b) {  // unreachable: end at the nearest point of the last polygon reached
        float c[3];
        // The end must lie in the last polygon for the corner search. The result is still true for
        // such a partial path, so callers compare the last corner with their goal to notice it.
        query_->closestPointOnPoly(path[n - 1], &pb.x, c, nullptr);
        pb = Glm(c);
    }
    float pts[kMaxPathPolys * 3];
    int count = 0;
    query_->findStraightPath(&pa.x, &pb.x, path, n, pts, nullptr, nullptr, &count, kMaxPathPolys);
    for (int i = 0; i < count; ++i) corners.push_back(Glm(pts + i * 3));
    return count > 0;
}

// --- agents -----------------------------------------------------------------------------------

dtCrowdAgentParams NavSystem::ParamsOf(const NavMeshAgent& a) const {
    dtCrowdAgentParams p{};
    // The upper limit matches the radius the crowd was initialised with. The ranges below scale
    // with the clamped value: radius 0.5 gives 6 and 15.
    p.radius = std::clamp(a.radius, 0.05f, kMaxAgentRadius);
    p.height = std::max(a.height, 0.1f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(a.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    p.queryFilterType = 0;
    return p;
}

void NavSystem::Register(NavMeshAgent& a) {
    if (a.registered_) return;
    a.registered_ = true;
    agents_.push_back(&a);
    // A failed placement is not fatal: the agent is already listed, and Update tries again each
    // frame while it is enabled.
    Place(a, a.transform().position());
}

void NavSystem::Unregister(NavMeshAgent& a) {
    if (!a.registered_) return;
    a.registered_ = false;
    if (a.slot_ >= 0) crowd_->removeAgent(a.slot_);
    a.slot_ = -1;
    agents_.erase(std::find(agents_.begin(), agents_.end(), &a));
}

bool NavSystem::Place(NavMeshAgent& a, vec3 position) {
    dtPolyRef ref;
    vec3 p;
    if (!Nearest(position, vec3(kReachAcross, kReachUpDown, kReachAcross), ref, p)) return false;
    if (a.slot_ < 0) {
        dtCrowdAgentParams params = ParamsOf(a);
        a.slot_ = crowd_->addAgent(&p.x, &params);
        if (a.slot_ < 0) {
            if (!fullLogged_) Log::Error("navigation: too many agents (" + std::to_string(kMaxAgents) + ")");
            // Update retries unplaced agents every frame, so the message is logged once per
            // system.
            fullLogged_ = true;
            return false;
        }
    } else {
        // A teleport: what addAgent does for a new agent, on the agent's own slot.
        dtCrowdAgent* ag = crowd_->getEditableAgent(a.slot_);
        ag->corridor.reset(ref, &p.x);
        ag->boundary.reset();
        ag->partial = false;
        ag->topologyOptTime = 0;
        ag->targetReplanTime = 0;
        ag->nneis = 0;
        ag->ncorners = 0;
        ag->desiredSpeed = 0;
        dtVset(ag->dvel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->vel, 0, 0, 0);
        dtVcopy(ag->npos, &p.x);
        ag->state = DT_CROWDAGENT_STATE_WALKING;
        crowd_->resetMoveTarget(a.slot_);
    }
    if (a.hasDestination_)
        RequestTarget(a, a.destination_);
    else if (a.velocityControl_)
        crowd_->requestMoveVelocity(a.slot_, &a.wantedVelocity_.x);
    a.lastVelocity_ = vec3(0.0f);
    a.transform().SetPosition(p + vec3(0, a.baseOffset, 0));
    // Read back rather than computed, because Update compares the two positions exactly.
    a.lastWritten_ = a.transform().position();
    return true;
}

bool NavSystem::RequestTarget(NavMeshAgent& a, vec3 target) {
    if (!OnMesh(a)) return false;
    dtPolyRef ref;
    vec3 p;
    if (!Nearest(target, vec3(kReachAcross, kReachUpDown, kReachAcross), ref, p)) return false;
    if (!crowd_->requestMoveTarget(a.slot_, ref, &p.x)) return false;
    // Stores the snapped point, not the requested one. The failures above return before any
    // change, so an earlier destination stays in force.
    a.destination_ = p;
    a.hasDestination_ = true;
    a.velocityControl_ = false;
    return true;
}

void NavSystem::RequestVelocity(NavMeshAgent& a, vec3 v) {
    // The wish is recorded even off the mesh; Place passes it to the crowd once the agent stands
    // on it.
    a.hasDestination_ = false;
    a.velocityControl_ = true;
    a.wantedVelocity_ = v;
    if (OnMesh(a)) crowd_->requestMoveVelocity(a.slot_, &v.x);
}

void NavSystem::ResetTarget(NavMeshAgent& a) {
    a.hasDestination_ = false;
    a.velocityControl_ = false;
    if (a.slot_ >= 0) crowd_->resetMoveTarget(a.slot_);
}

void NavSystem::Move(NavMeshAgent& a, vec3 offset) {
    if (!OnMesh(a)) return;
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.slot_);
    vec3 target = Glm(ag->npos) + offset;
    // The corridor slides the move along the mesh surface and stops it at the borders, so the
    // agent may end short of the offset.
    ag->corridor.movePosition(&target.x, query_, &filter_);
    dtVcopy(ag->npos, ag->corridor.getPos());
    a.transform().SetPosition(Glm(ag->npos) + vec3(0, a.baseOffset, 0));
    a.lastWritten_ = a.transform().position();
}

bool NavSystem::OnMesh(const NavMeshAgent& a) const {
    if (a.slot_ < 0) return false;
    const dtCrowdAgent* ag = crowd_->getAgent(a.slot_);
    return ag && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

float NavSystem::Remaining(const NavMeshAgent& a) const {
    if (!a.hasDestination_) return 0.0f;
    if (!OnMesh(a)) return glm::length(a.destination_ - a.lastWritten_);
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.slot_);
    vec3 pos = Glm(ag->npos);
    // While the path is being looked for, the corridor still holds the old one.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID && ag->targetState != DT_CROWDAGENT_TARGET_NONE)
        return glm::length(a.destination_ - pos);
    float corners[32 * 3];
    unsigned char flags[32];
    dtPolyRef polys[32];
    int n = ag->corridor.findCorners(corners, flags, polys, 32, query_, &filter_);
    float d = 0;
    vec3 at = pos;
    for (int i = 0; i < n; ++i) {
        d += glm::length(Glm(corners + i * 3) - at);
        at = Glm(corners + i * 3);
    }
    // If the corner list stops before the goal, the rest is added as a straight line, which can
    // underestimate the distance.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) d += glm::length(Glm(ag->corridor.getTarget()) - at);
    return d;
}

void NavSystem::WritePose(NavMeshAgent& a, const dtCrowdAgent& ag, float dt) {
    Transform& t = a.transform();
    t.SetPosition(Glm(ag.npos) + vec3(0, a.baseOffset, 0));
    a.lastVelocity_ = Glm(ag.vel);
    // Height is ignored for facing, and the 0.01 limit on squared speed means no turning below 0.1
    // units per second.
    vec3 flat(ag.vel[0], 0, ag.vel[2]);
    if (a.updateRotation && glm::dot(flat, flat) > 0.01f)
        t.SetRotation(RotateTowards(t.rotation(), LookRotation(flat), a.angularSpeed * dt));
    a.lastWritten_ = t.position();
}

void NavSystem::Update(float dt) {
    // Hooks do not run in here, so the list stays as it is.
    for (NavMeshAgent* a : agents_) {
        if (!a->isActiveAndEnabled()) continue;
        vec3 pos = a->transform().position();
        if (!OnMesh(*a) || pos != a->lastWritten_) {
            Place(*a, pos);  // not on the mesh yet, its mesh went away, or gameplay moved it
            continue;
        }
        dtCrowdAgentParams want = ParamsOf(*a);
        const dtCrowdAgent& ag = *crowd_->getAgent(a->slot_);
        const dtCrowdAgentParams& have = ag.params;
        // Brake in time for the end of the path: no faster than what the acceleration can stop.
        if (a->hasDestination_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.ncorners > 0 &&
            (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) {
            float left = glm::length(Glm(ag.cornerVerts) - Glm(ag.npos));
            for (int i = 1; i < ag.ncorners; ++i)
                left += glm::length(Glm(ag.cornerVerts + i * 3) - Glm(ag.cornerVerts + (i - 1) * 3));
            // Speed v needs v²/2a to stop. With acceleration 8 and 1 unit left the cap is 4.05;
            // the extra 0.05 keeps the agent creeping instead of stalling just short.
            left = std::max(left - a->stoppingDistance, 0.0f);
            want.maxSpeed = std::min(want.maxSpeed, std::sqrt(2 * want.maxAcceleration * left) + 0.05f);
        }
        if (want.radius != have.radius || want.height != have.height || want.maxSpeed != have.maxSpeed ||
            want.maxAcceleration != have.maxAcceleration)
            crowd_->updateAgentParameters(a->slot_, &want);
    }
    // With time stopped, agents have still been placed and updated above, but nothing moves.
    if (dt <= 0) return;
    crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        if (!OnMesh(*a) || !a->isActiveAndEnabled()) continue;
        const dtCrowdAgent& ag = *crowd_->getAgent(a->slot_);
        WritePose(*a, ag, dt);
        // Only the crowd's target is dropped. The agent keeps its destination, so Remaining still
        // measures to it and a teleport requests it again.
        if (a->hasDestination_ && a->stoppingDistance > 0 && ag.targetState == DT_CROWDAGENT_TARGET_VALID &&
            Remaining(*a) <= a->stoppingDistance)
            crowd_->resetMoveTarget(a->slot_);
    }
}

}  // namespace eng
