// Navigation: building with obstacles, data in and out of service, agents walking and teleporting.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// A flat square of ground (faces up) from x0..x1, z0..z1 at height y, 5 m cells.
void AddGround(NavMeshSources& s, float x0, float x1, float z0, float z1, float y = 0) {
    std::vector<vec3> p;
    std::vector<uint32_t> idx;
    int nx = int((x1 - x0) / 5), nz = int((z1 - z0) / 5);
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) p.push_back(vec3(x0 + 5.0f * x, y, z0 + 5.0f * z));
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            uint32_t a = z * (nx + 1) + x, b = a + 1, c = a + nx + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    s.AddMesh(p, idx);
}

// 100 m of ground with a wall across the middle: 4 m thick, 30 m long (z from -15 to 15).
NavMeshDataPtr Island(const NavMeshBuildSettings& settings = {}) {
    NavMeshSources s;
    AddGround(s, -50, 50, -50, 50);
    s.AddBox(vec3(0, 1.5f, 0), vec3(4, 3, 30));
    s.AddCylinder(vec3(30, 0, 30), 3, 4);
    return NavMeshBuilder::Build(s, settings);
}

bool InsideWall(vec3 p, float margin) {
    return std::abs(p.x) < 2 + margin && std::abs(p.z) < 15 + margin;
}

class Nav : public testing_support::TestWorld {
  protected:
    Object& Agent(vec3 at) {
        Object& o = CreateObject("keeper");
        o.transform.localPosition = at;
        o.AddComponent<NavMeshAgent>();
        return o;
    }
    // Runs frames until the agent is within `d` of its destination (or the frame budget runs out).
    int WalkUntilArrived(NavMeshAgent& a, int budget, float d = 0.1f) {
        for (int i = 0; i < budget; ++i) {
            Frames(1);
            if (a.remainingDistance() <= d) return i;
            EXPECT_FALSE(InsideWall(a.transform().position(), 0.3f)) << "frame " << i;
        }
        return budget;
    }
};

TEST_F(Nav, BuildCutsObstaclesWithTheAgentMargin) {
    NavMeshDataPtr data = Island();
    ASSERT_FALSE(data->tiles.empty());
    NavMeshDataHandle h = NavMesh::AddNavMeshData(data);
    ASSERT_TRUE(h.valid());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(vec3(-20, 1, 7), 2, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
    EXPECT_NEAR(hit.position.x, -20.0f, 1e-3f);
    // Inside the wall there is no mesh; the nearest point is beyond the wall plus the agent's radius.
    EXPECT_FALSE(NavMesh::SamplePosition(vec3(0, 0, 0), 1.0f, hit));
    ASSERT_TRUE(NavMesh::SamplePosition(vec3(1.5f, 0, 0), 3.0f, hit));
    EXPECT_GE(hit.position.x, 2.4f);
    EXPECT_FALSE(NavMesh::SamplePosition(vec3(30, 0, 30), 2.0f, hit));  // the round building
    // Off the island.
    EXPECT_FALSE(NavMesh::SamplePosition(vec3(80, 0, 0), 5, hit));
    // Building the same input again gives the same data, on one thread or several.
    NavMeshBuildSettings oneThread;
    oneThread.threads = 1;
    NavMeshDataPtr again = Island(oneThread);
    ASSERT_EQ(again->tiles.size(), data->tiles.size());
    for (size_t i = 0; i < data->tiles.size(); ++i) EXPECT_EQ(again->tiles[i].blob, data->tiles[i].blob);
}

TEST_F(Nav, PathGoesAroundTheWall) {
    NavMesh::AddNavMeshData(Island());
    std::vector<vec3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath(vec3(-10, 0, 0), vec3(10, 0, 0), corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.back().x, 10.0f, 1e-3f);
    for (size_t i = 1; i < corners.size(); ++i) {
        // Every leg stays out of the wall.
        for (float t = 0; t <= 1; t += 0.05f)
            EXPECT_FALSE(InsideWall(glm::mix(corners[i - 1], corners[i], t), 0.2f));
    }
}

TEST_F(Nav, AgentReachesADestinationAroundTheWall) {
    Object& o = CreateObject("island");
    o.AddComponent<NavMeshSurface>().SetNavMeshData(Island());
    Object& keeper = Agent(vec3(-10, 0, 0));
    auto* agent = keeper.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    agent->speed = 6;
    ASSERT_TRUE(agent->SetDestination(vec3(10, 0, 0)));
    EXPECT_NEAR(agent->remainingDistance(), 20.0f, 1e-3f);  // straight, until the path is found
    Frames(1);
    EXPECT_GT(agent->remainingDistance(), 30.0f);  // along the path around the wall
    int frames = WalkUntilArrived(*agent, 60 * 30);
    // About 2 x 18 m around the wall at 6 m/s: roughly six seconds.
    EXPECT_GT(frames, 60 * 4);
    EXPECT_LT(frames, 60 * 12);
    EXPECT_NEAR(glm::length(keeper.transform.position() - vec3(10, 0, 0)), 0.0f, 0.3f);
    // It braked in time: standing on the ground at the destination, not sliding past it.
    EXPECT_NEAR(keeper.transform.position().y, 0.0f, 0.02f);
    Frames(30);
    EXPECT_NEAR(glm::length(keeper.transform.position() - vec3(10, 0, 0)), 0.0f, 0.3f);
    EXPECT_LT(glm::length(agent->velocity()), 0.2f);
}

TEST_F(Nav, StoppingDistanceStopsShort) {
    NavMesh::AddNavMeshData(Island());
    Object& keeper = Agent(vec3(-20, 0, -30));
    auto* agent = keeper.GetComponent<NavMeshAgent>();
    agent->stoppingDistance = 3;
    agent->SetDestination(vec3(-20, 0, -10));
    Frames(60 * 10);
    float d = glm::length(keeper.transform.position() - vec3(-20, 0, -10));
    EXPECT_GT(d, 2.0f);
    EXPECT_LT(d, 3.5f);
}

TEST_F(Nav, SurfaceDataLeavesAndReturnsWithItsObject) {
    Object& island = CreateObject("island");
    auto& surface = island.AddComponent<NavMeshSurface>();
    surface.SetNavMeshData(Island());
    ASSERT_TRUE(NavMesh::IsInService(surface.handle()));
    Object& keeper = Agent(vec3(-20, 0, 20));
    auto* agent = keeper.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());

    // Another holder of the same data keeps it in service while the island is off.
    NavMeshDataHandle extra = NavMesh::AddNavMeshData(surface.navMeshData());
    island.SetActive(false);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(vec3(-20, 0, 20), 1, hit));
    NavMesh::RemoveNavMeshData(extra);
    NavMesh::RemoveNavMeshData(extra);  // twice is harmless
    EXPECT_FALSE(NavMesh::SamplePosition(vec3(-20, 0, 20), 1, hit));
    Frames(2);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(vec3(-20, 0, 30)));

    island.SetActive(true);
    EXPECT_TRUE(NavMesh::SamplePosition(vec3(-20, 0, 20), 1, hit));
    Frames(2);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(vec3(-20, 0, 30)));
    WalkUntilArrived(*agent, 60 * 10);
    EXPECT_NEAR(keeper.transform.position().z, 30.0f, 0.3f);
}

TEST_F(Nav, TeleportBySwitchingTheAgentOffMovingAndOn) {
    NavMesh::AddNavMeshData(Island());
    Object& keeper = Agent(vec3(-20, 0, 0));
    auto* agent = keeper.GetComponent<NavMeshAgent>();
    agent->SetDestination(vec3(-20, 0, -40));
    Frames(30);
    agent->SetEnabled(false);
    keeper.transform.localPosition = vec3(20, 0.5f, 20);  // beyond the wall, a little above ground
    agent->SetEnabled(true);
    // There at once, on the ground, without having walked.
    EXPECT_NEAR(keeper.transform.position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(keeper.transform.position().z, 20.0f, 1e-3f);
    EXPECT_NEAR(keeper.transform.position().y, 0.0f, 0.02f);
    Frames(1);
    EXPECT_NEAR(keeper.transform.position().x, 20.0f, 0.1f);
    // Moving the transform while it is on counts as a warp too.
    keeper.transform.localPosition = vec3(-30, 0, -30);
    Frames(1);
    EXPECT_NEAR(keeper.transform.position().x, -30.0f, 0.1f);
    EXPECT_NEAR(keeper.transform.position().z, -30.0f, 0.1f);
}

TEST_F(Nav, VelocitySteeringStaysOnTheMesh) {
    NavMesh::AddNavMeshData(Island());
    Object& keeper = Agent(vec3(-40, 0, -40));
    auto* agent = keeper.GetComponent<NavMeshAgent>();
    agent->SetVelocity(vec3(-3, 0, 0));  // toward the island's edge at x = -50
    Frames(60 * 6);
    vec3 p = keeper.transform.position();
    EXPECT_GT(p.x, -50.0f);
    EXPECT_LT(p.x, -48.0f);
    EXPECT_NEAR(p.z, -40.0f, 0.5f);
    agent->Move(vec3(0, 0, 5));  // slides along the edge
    EXPECT_NEAR(keeper.transform.position().z, p.z + 5, 0.05f);
}

TEST_F(Nav, TwoIslandsSharingATileColumnCoexist) {
    NavMeshSources a, b;
    AddGround(a, -50, 50, -50, 50);
    AddGround(b, 40, 140, -50, 50, 10);  // overlaps the first in x 40..50, 10 m higher
    NavMeshDataHandle ha = NavMesh::AddNavMeshData(NavMeshBuilder::Build(a));
    NavMeshDataHandle hb = NavMesh::AddNavMeshData(NavMeshBuilder::Build(b));
    ASSERT_TRUE(ha.valid() && hb.valid());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(vec3(45, 0, 0), 1, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
    ASSERT_TRUE(NavMesh::SamplePosition(vec3(45, 10, 0), 1, hit));
    EXPECT_NEAR(hit.position.y, 10.0f, 0.02f);
    NavMesh::RemoveNavMeshData(ha);
    EXPECT_FALSE(NavMesh::SamplePosition(vec3(45, 0, 0), 1, hit));
    EXPECT_TRUE(NavMesh::SamplePosition(vec3(100, 10, 0), 1, hit));
}

// Three agents crossing paths; the final positions of a run.
std::vector<vec3> CrossingRun() {
    NavMesh::AddNavMeshData(Island());
    std::vector<NavMeshAgent*> agents;
    const vec3 from[3] = {{-20, 0, -20}, {-20, 0, 20}, {-30, 0, 0}};
    const vec3 to[3] = {{-20, 0, 20}, {-20, 0, -20}, {-10, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        Object& o = CreateObject("a");
        o.transform.localPosition = from[i];
        agents.push_back(&o.AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(to[i]);
    }
    for (int f = 0; f < 300; ++f) World::Get().Frame(1.0f / 60.0f);
    std::vector<vec3> out;
    for (auto* a : agents) out.push_back(a->transform().position());
    return out;
}

TEST_F(Nav, SameFrameTimesRepeatBitForBit) {
    auto first = CrossingRun();
    testing_support::ResetEngine(dataDir);
    EXPECT_EQ(CrossingRun(), first);
}

}  // namespace
