// Owned bees on the first island as it ships, with the keeper steered through the real input (a
// finger dragging on the free screen): they follow him while he walks and gather when he stands,
// wait with their load while his bag is full, keep to the leash, deliver at the grade of the last
// ball, and the Rare and Epic bees' area gather.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "balance/SettingsManager.h"
#include "bees/AoeGatherAbility.h"
#include "bees/Bee.h"
#include "bees/HoneyBall.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Colliders.h"
#include "player/BeeRoster.h"
#include "player/HoneyBag.h"
#include "player/PlayerController.h"
#include "tests/support/GameScene.h"
#include "tests/support/TestWorld.h"
#include "world/ShatteredFlower.h"

using namespace eng;
using namespace island_testing;

namespace {

constexpr vec2 kScreenCentre{640, 360};

float Flat(vec3 a, vec3 b) {
    return glm::length(vec2(a.x - b.x, a.z - b.z));
}
vec3 At(const Component& c) {
    return c.transform().position();
}

// Walkable ground right there (not water, not a building).
bool OnGround(vec3 p) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, 1.0f, hit) && Flat(hit.position, p) < 0.05f;
}
// How far the keeper can walk in a straight line from `from` along `dir` (horizontal, unit).
float ClearRun(vec3 from, vec2 dir, float most) {
    float run = 0;
    while (run < most && OnGround(from + vec3(dir.x, 0, dir.y) * (run + 0.5f))) run += 0.5f;
    return run;
}

class OwnedBees : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        PlayerDataManager::Clear();
        Input::Reset();
        ASSERT_TRUE(StartGameScene());
        keeper = Player::Current();
        controller = keeper->playerController.get();
        bag = keeper->honeyBag.get();
        ASSERT_TRUE(controller && bag);
    }
    void TearDown() override {
        Input::Reset();
        TestWorld::TearDown();
    }

    vec3 KeeperAt() const { return At(*keeper); }
    float ToKeeper(const Bee& b) const { return glm::distance(At(b), KeeperAt()); }
    static double Honey(int grade) {
        double sum = 0;
        for (const Currency& c : Record().currencies)
            if (c.currencyLevel == grade) sum += c.amount;
        return sum;
    }

    // A bee as the hive hires one: its rarity's template, owned, in the roster and the record;
    // Common bees at the island's hire level. The Rare and Epic templates carry the area gather.
    Bee& Hire(BeeRarity kind = BeeRarity::Common, int level = -1) {
        if (level < 0)
            level = kind == BeeRarity::Common ? LevelManager::Instance().currentLevel->hireBeeLevel : 0;
        Bee* b = BeeRoster::AddBee(*keeper, kind, level, KeeperAt() + vec3(0, 5, 0));
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // With its power multiplier (the power booster's) turned far down, a bee breaks no piece off for
    // minutes, so it stays at its flower instead of flying home with the first piece.
    static void Weaken(Bee& b) {
        b.gatherPowerMultiplier = 0.01f;
        b.UpdateGatherPower();
    }

    // Finger down on the free screen, then dragged by `offset` pixels: the keeper walks that way
    // (right on the screen is +x, up is +z) until the finger lifts.
    void StartWalking(vec2 offset) {
        Input::PointerPress(kScreenCentre);
        Frames(1);
        Input::PointerMove(kScreenCentre + offset);
    }
    vec2 ScreenToward(vec3 point) const {
        vec3 d = point - KeeperAt();
        return glm::normalize(vec2(d.x, -d.z)) * 100.0f;
    }
    // With the finger down: to and fro sideways every half second, so he is moving all the while
    // and ends about where he began.
    void Pace(float seconds) {
        int frames = int(std::lround(seconds * 60));
        float side = 1;
        for (int i = 0; i < frames; ++i) {
            if (i % 30 == 15) side = -side;
            Input::PointerMove(kScreenCentre + vec2(100 * side, 0));
            Frames(1);
        }
    }
    // Finger up: the keeper stands, and his flower list is taken afresh where he stopped.
    void StopWalking() {
        Input::PointerRelease(Input::pointerPosition());
        Frames(3);
    }

    // A place among the flowers with none in the keeper's reach, so that he never swings there and
    // only the bees bring honey. Its nearest flower, the first a bee takes, is the one with the
    // most neighbours close around it that such a place allows.
    struct Spot {
        vec3 at{0.0f};
        Flower* first = nullptr;
        int neighbours = -1;
    };
    Spot QuietSpot() const {
        std::vector<Flower*> flowers = Flowers();
        Spot best;
        for (Flower* c : flowers) {
            vec3 cp = At(*c);
            int n = int(std::count_if(flowers.begin(), flowers.end(),
                                      [&](Flower* g) { return g != c && Flat(At(*g), cp) < 3.5f; }));
            if (n <= best.neighbours) continue;
            for (int a = 0; a < 16; ++a) {
                float t = glm::radians(22.5f * float(a));
                vec3 s = cp + vec3(std::cos(t), 0, std::sin(t)) * 5.0f;
                if (Flat(s, KeeperAt()) < 15) continue;  // away from the base and its market
                if (!OnGround(s) || ClearRun(s, {1, 0}, 3) < 3 || ClearRun(s, {-1, 0}, 3) < 3) continue;
                if (std::all_of(flowers.begin(), flowers.end(),
                                [&](Flower* g) { return g == c || Flat(At(*g), s) > 5.5f; })) {
                    best = {s, c, n};
                    break;
                }
            }
        }
        return best;
    }
    // Puts the keeper there (a teleport takes his flower list afresh, as a stop does) and sets
    // `first`. Call through ASSERT_NO_FATAL_FAILURE.
    void StandQuietly() {
        Spot s = QuietSpot();
        ASSERT_NE(s.first, nullptr);
        keeper->TeleportTo(s.at);
        Frames(2);
        ASSERT_LT(Flat(KeeperAt(), s.at), 0.5f);
        ASSERT_FALSE(controller->nearestFlowers.empty());
        ASSERT_EQ(controller->nearestFlowers.front().get(), s.first);
        first = s.first;
    }
    // Runs frames until `done` holds (at most `seconds`); false if it never did.
    template <class F>
    bool RunUntil(F done, float seconds, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < int(seconds / dt); ++i) {
            if (done()) return true;
            Frames(1, dt);
        }
        return done();
    }

    Player* keeper = nullptr;
    PlayerController* controller = nullptr;
    HoneyBag* bag = nullptr;
    Flower* first = nullptr;  // the quiet spot's nearest flower
};

TEST_F(OwnedBees, WalkingBeesFollowAndStandingBeesTakeTheNearestFreeFlowers) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    std::vector<Flower*> everyFlower = Flowers();
    vec3 centre(0.0f);
    for (Flower* f : everyFlower) centre += At(*f) / float(everyFlower.size());
    StartWalking(ScreenToward(centre));
    std::vector<Bee*> bees;
    for (int i = 0; i < 3; ++i) {
        bees.push_back(&Hire());
        Weaken(*bees.back());
    }

    // Walking through the field: his list holds flowers, yet no bee starts on one; they keep up.
    ASSERT_FALSE(controller->nearestFlowers.empty());
    vec3 from = KeeperAt();
    int claims = 0;
    float farthest = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        for (Bee* b : bees) {
            claims += b->gatheredFlower ? 1 : 0;
            farthest = std::max(farthest, ToKeeper(*b));
        }
    }
    EXPECT_GT(Flat(KeeperAt(), from), 10.0f);
    EXPECT_EQ(claims, 0);
    EXPECT_LT(farthest, 15.0f);

    // He stands: each bee takes the first free flower of the list made where he stopped.
    StopWalking();
    const auto& list = controller->nearestFlowers;
    ASSERT_GE(list.size(), bees.size());
    std::vector<Flower*> expected, claimed;
    for (size_t i = 0; i < bees.size(); ++i) {
        expected.push_back(list[i].get());
        claimed.push_back(bees[i]->gatheredFlower.get());
        if (Flower* f = bees[i]->gatheredFlower.get()) {
            EXPECT_EQ(f->gatheringBee.get(), bees[i]);
        }
    }
    std::sort(expected.begin(), expected.end());
    std::sort(claimed.begin(), claimed.end());
    EXPECT_EQ(claimed, expected);

    // ... flies to the gather point (where it was at the claim: the flower may bend meanwhile) and
    // pecks there.
    std::map<Bee*, int> pecks;
    std::map<Bee*, float> miss;
    for (Bee* b : bees) {
        Flower* f = b->gatheredFlower.get();
        ASSERT_TRUE(f && f->flowerType != FlowerType::Bonus);
        EXPECT_LT(glm::distance(b->destination(), f->gatherPoint->transform.position()), 0.25f);
        b->gather.Add([&, b, point = b->destination()] {
            ++pecks[b];
            miss[b] = std::max(miss[b], glm::distance(At(*b), point));
        });
    }
    Frames(180);
    for (Bee* b : bees) {
        EXPECT_GE(pecks[b], 1);
        EXPECT_LT(miss[b], 0.5f);
    }

    // Walking again: bees at flowers stay and peck on; a flower that dies meanwhile is pecked no
    // more but kept until he stands, and then the bee takes a living one.
    std::map<Bee*, Flower*> held;
    for (Bee* b : bees) held[b] = b->gatheredFlower.get();
    Flower& dying = *held[bees[0]];
    StartWalking({100, 0});
    dying.ChangeValue(-dying.HP, nullptr);
    ASSERT_FALSE(dying.isAlive);
    pecks.clear();
    Pace(3);
    for (Bee* b : bees) EXPECT_EQ(b->gatheredFlower.get(), held[b]);
    EXPECT_EQ(pecks[bees[0]], 0);
    EXPECT_GE(pecks[bees[1]], 2);
    EXPECT_GE(pecks[bees[2]], 2);
    StopWalking();
    Frames(2);
    Flower* next = bees[0]->gatheredFlower.get();
    EXPECT_NE(next, &dying);
    EXPECT_TRUE(next && next->isAlive);
    EXPECT_FALSE(dying.gatheringBee);
}

TEST_F(OwnedBees, SeveralBeesGatherOneBonusFlowerAtOnceEachAtARandomRemainingPiece) {
    // The shipped island's bonus flower nearest the base, with every other flower near it dead,
    // so that it is all the keeper's list holds; he stands out of his own reach of it.
    Flower* bonus = nullptr;
    for (Flower* f : Flowers())
        if (f->flowerType == FlowerType::Bonus && (!bonus || Flat(At(*f), KeeperAt()) < Flat(At(*bonus), KeeperAt())))
            bonus = f;
    ASSERT_NE(bonus, nullptr) << "the first island ships bonus flowers";
    for (Flower* f : Flowers())
        if (f != bonus && Flat(At(*f), At(*bonus)) < 25) f->Kill();
    vec3 stand(0.0f);
    for (int a = 0; a < 16 && stand == vec3(0.0f); ++a) {
        float t = glm::radians(22.5f * float(a));
        vec3 s = At(*bonus) + vec3(std::cos(t), 0, std::sin(t)) * 5.0f;
        if (OnGround(s)) stand = s;
    }
    ASSERT_NE(stand, vec3(0.0f));
    keeper->TeleportTo(stand);
    Frames(2);
    ASSERT_EQ(controller->nearestFlowers.size(), 1u);
    auto* shattered = bonus->object().GetComponentInChildren<ShatteredFlower>();
    ASSERT_NE(shattered, nullptr);

    std::vector<Bee*> bees;
    for (int i = 0; i < 3; ++i) {
        bees.push_back(&Hire());
        Weaken(*bees.back());
    }
    // Each bee that claims it heads for a piece still on the flower, just above it.
    std::map<Bee*, vec3> heading;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Bee* b : bees)
                if (b->gatheredFlower.get() == bonus && !heading.count(b)) {
                    heading[b] = b->destination();
                    float nearest = 1e9f;
                    for (auto& piece : shattered->availablePart)
                        nearest = std::min(nearest, glm::distance(b->destination(),
                                                                  piece->transform.position() + vec3(0, 0.3f, 0)));
                    EXPECT_LT(nearest, 1e-3f) << "a bee heads for a remaining piece";
                }
            return heading.size() == bees.size();
        },
        3));
    std::set<std::pair<float, float>> spots;
    for (auto& [b, d] : heading) spots.insert({d.x, d.z});
    EXPECT_GE(spots.size(), 2u) << "three bees drawing among " << shattered->availablePart.size()
                                << " pieces do not all take the same one";

    // All three peck it together.
    std::map<Bee*, int> pecks;
    for (Bee* b : bees) b->gather.Add([&, b] { ++pecks[b]; });
    Frames(240);
    for (Bee* b : bees) {
        EXPECT_EQ(b->gatheredFlower.get(), bonus);
        EXPECT_GE(pecks[b], 1);
    }
    EXPECT_LT(bonus->HP, bonus->baseHP);
}

TEST_F(OwnedBees, ALoadedBeeWaitsWhileTheBagIsFullAndReturnsAsSoonAsThereIsRoom) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    Flower& flower = *first;
    Bee& bee = Hire();
    int pecks = 0;
    bee.gather.Add([&] { ++pecks; });
    ASSERT_TRUE(RunUntil([&] { return pecks > 0; }, 10));
    ASSERT_EQ(bee.gatheredFlower.get(), &flower);
    Record().ChangeCurrency(0, bag->capacity - Record().GetCurrenciesCount());
    const double full = bag->capacity;

    // Bag exactly full and the keeper walking: the bee stays at its flower and loads piece on piece.
    StartWalking({100, 0});
    Pace(5);
    EXPECT_EQ(bee.beeState, BeeState::Loaded);
    EXPECT_EQ(bee.gatheredFlower.get(), &flower);
    EXPECT_GE(bee.attachedHoneyBalls.size(), 2u);
    EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), full);

    // He stands: it lets go of the flower and hovers about him, load and all.
    StopWalking();
    const size_t carried = bee.attachedHoneyBalls.size();
    double load = 0;
    for (auto& ball : bee.attachedHoneyBalls) load += ball->value;
    Frames(180);
    EXPECT_EQ(bee.beeState, BeeState::Loaded);
    EXPECT_FALSE(bee.gatheredFlower);
    EXPECT_FALSE(flower.gatheringBee);
    EXPECT_EQ(bee.attachedHoneyBalls.size(), carried);
    EXPECT_LT(ToKeeper(bee), 12.0f);
    EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), full);

    // One unit sold: it flies home at once and delivers; the bag takes the one unit, the rest is lost.
    ASSERT_GT(load, 1.0);
    Record().ChangeCurrency(0, -1);
    Frames(1);
    EXPECT_EQ(bee.beeState, BeeState::Returning);
    EXPECT_TRUE(RunUntil([&] { return bee.beeState != BeeState::Returning; }, 5));
    EXPECT_EQ(bee.beeState, BeeState::Following);
    EXPECT_TRUE(bee.attachedHoneyBalls.empty());
    EXPECT_DOUBLE_EQ(Record().GetCurrenciesCount(), full);
}

// The keeper's hit ends the claim on the flower; the bee hears of it at its next step (the flower
// never calls it) and pecks only a flower it holds the claim on.
TEST_F(OwnedBees, TheKeepersHitOnItsFlowerMakesTheBeeLetGo) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    Bee& bee = Hire();
    ASSERT_TRUE(RunUntil([&] { return bool(bee.gatheredFlower); }, 10));
    Flower& f = *bee.gatheredFlower;
    f.Attacked(1, &keeper->object());
    EXPECT_FALSE(f.gatheringBee);
    int pecks = 0;
    bee.gather.Add([&] { pecks += bee.gatheredFlower.get() == &f && f.gatheringBee.get() != &bee; });
    Frames(1);
    EXPECT_NE(bee.gatheredFlower.get() == &f, !f.gatheringBee) << "it let go, or took the flower anew";
    Frames(60);
    EXPECT_EQ(pecks, 0) << "no peck on a flower whose claim it lost";
}

TEST_F(OwnedBees, BeyondThirtyMetresABeeLeavesItsFlowerAndHurriesAfterTheKeeper) {
    struct Case {
        const char* name;
        bool bagFull;  // a full bag keeps the bee loaded at its flower while he walks
        BeeState after;
    };
    const Case cases[] = {{"gathering", false, BeeState::Following}, {"loaded", true, BeeState::Loaded}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        ASSERT_NO_FATAL_FAILURE(StandQuietly());
        Flower& flower = *first;
        Bee& bee = Hire();
        if (!c.bagFull) Weaken(bee);
        int pecks = 0;
        bee.gather.Add([&] { ++pecks; });
        ASSERT_TRUE(RunUntil([&] { return pecks > 0; }, 10));
        if (c.bagFull) Record().ChangeCurrency(0, bag->capacity);

        // He walks off the longest straight way open to him.
        vec2 way(0.0f);
        float longest = 0;
        for (int a = 0; a < 16; ++a) {
            float t = glm::radians(22.5f * float(a));
            vec2 d(std::cos(t), std::sin(t));
            if (float run = ClearRun(KeeperAt(), d, 45); run > longest) {
                longest = run;
                way = d;
            }
        }
        ASSERT_GE(longest, 40);
        StartWalking(vec2(way.x, -way.y) * 100.0f);
        // It keeps its flower until he is 30 m off, and lets go then.
        ASSERT_TRUE(RunUntil([&] { return !bee.gatheredFlower; }, 8)) << "it never let go";
        EXPECT_GT(ToKeeper(bee), 29.0f);
        EXPECT_LT(ToKeeper(bee), 31.0f);
        EXPECT_FALSE(flower.gatheringBee);
        EXPECT_TRUE(bee.isCatchingUp());
        EXPECT_FLOAT_EQ(bee.currentSpeed(), 2 * SettingsManager::Instance().baseBeeSpeed);
        EXPECT_LT(glm::distance(bee.destination(), KeeperAt() + vec3(0, 5, 0)), 1.5f);
        EXPECT_EQ(bee.beeState, c.after);
        EXPECT_EQ(bee.attachedHoneyBalls.empty(), !c.bagFull);
        StopWalking();
        EXPECT_TRUE(RunUntil([&] { return ToKeeper(bee) < 12; }, 4));
    }
}

TEST_F(OwnedBees, AWanderingBeeMoreThanTenMetresOutHurriesBackUntilWithinFive) {
    // At home in the base there is nothing to gather: the bee wanders about the keeper.
    ASSERT_TRUE(controller->nearestFlowers.empty());
    Bee& bee = Hire();
    Frames(1);
    const float speed = SettingsManager::Instance().baseBeeSpeed;
    struct Case {
        float distance;
        bool hurries;
    };
    for (const Case& c : {Case{8, false}, Case{12, true}}) {
        SCOPED_TRACE(c.distance);
        bee.transform().SetPosition(KeeperAt() + vec3(c.distance, 0, 0));
        Frames(1);
        EXPECT_EQ(bee.isCatchingUp(), c.hurries);
        EXPECT_FLOAT_EQ(bee.currentSpeed(), c.hurries ? 2 * speed : speed);
        if (c.hurries) {
            EXPECT_LE(glm::distance(bee.destination(), KeeperAt() + vec3(0, 5, 0)), 1.01f);
        }
        EXPECT_TRUE(RunUntil([&] { return ToKeeper(bee) < 4.9f; }, 10));
        Frames(1);
        EXPECT_FALSE(bee.isCatchingUp());
        EXPECT_FLOAT_EQ(bee.currentSpeed(), speed);
    }
}

TEST_F(OwnedBees, CarriedHoneyIsDeliveredAtTheGradeOfTheLastBall) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    Bee& bee = Hire();
    struct Ball {
        int grade;
        double value;
    };
    // Pieces a bee breaks off are plain objects with a ball on them, as here.
    for (Ball b : {Ball{2, 1}, Ball{0, 2}, Ball{1, 4}}) {
        Object& piece = CreateObject("Piece");
        bee.AttachHoneyBall(piece.AddComponent<HoneyBall>().Init(b.grade, b.value, keeper, false));
    }
    std::vector<Ref<HoneyBall>> carried = bee.attachedHoneyBalls;
    ASSERT_TRUE(RunUntil([&] { return bee.attachedHoneyBalls.empty(); }, 5));
    EXPECT_DOUBLE_EQ(Honey(1), 7);
    EXPECT_DOUBLE_EQ(Honey(0), 0);
    EXPECT_DOUBLE_EQ(Honey(2), 0);
    EXPECT_EQ(bag->finalCurrencyLevel, 1);
    Frames(1);
    for (auto& ball : carried) EXPECT_FALSE(ball);
}

// Hits each flower takes from one bee, counted by the bee as the changer.
struct HitCount {
    explicit HitCount(const Bee& bee) {
        Flower::valueChanged.Add([this, &bee](Flower& f, double, Object* by) {
            if (by == &bee.object()) ++hits[&f];
        });
    }
    std::map<Flower*, int> hits;
};

TEST_F(OwnedBees, AnAreaPeckHitsEachLivingFlowerVolumeWithinFourMetresOnce) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    Flower& own = *first;
    Bee& bee = Hire(BeeRarity::Epic);
    ASSERT_NE(bee.GetComponent<AoeGatherAbility>(), nullptr);
    Weaken(bee);
    std::vector<Flower*> near;
    for (Flower* f : Flowers())
        if (f != &own && Flat(At(*f), At(own)) < 3.5f) near.push_back(f);
    ASSERT_GE(near.size(), 3u);
    // One neighbour dead, one with a second volume at the height the bee pecks at.
    Flower& dead = *near[0];
    dead.ChangeValue(-dead.HP, nullptr);
    Flower& twoVolumes = *near[1];
    auto& extra = twoVolumes.object().AddComponent<SphereCollider>();
    extra.SetTrigger(true);
    extra.SetRadius(0.9f);
    extra.SetCenter({0, 2.6f, 0});

    HitCount count(bee);
    int pecks = 0;
    bee.gather.Add([&] { ++pecks; });
    ASSERT_TRUE(RunUntil([&] { return pecks > 0; }, 10));  // the first peck is an area peck
    ASSERT_EQ(bee.gatheredFlower.get(), &own);
    vec3 from = At(bee);
    for (Flower* f : Flowers()) {
        float d = Flat(At(*f), from);
        int hits = count.hits[f];
        SCOPED_TRACE(d);
        if (f == &own || f == &twoVolumes)
            EXPECT_EQ(hits, 2);  // the area hit and the peck; the area hit on each volume
        else if (f == &dead || d > 5)
            EXPECT_EQ(hits, 0);
        else if (d <= 4)
            EXPECT_EQ(hits, 1);
        else
            EXPECT_LE(hits, 1);
    }
}

TEST_F(OwnedBees, AreaPecksComeOnceACooldown) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    const float dt = 1.0f / 64;  // exact in binary: timers count down to exactly zero
    // With a peck every second and a cooldown of c seconds, every ceil(c)-th peck is an area peck
    // (as shipped: 3 s for Epic bees, 4 s for Rare ones).
    struct Tracked {
        Bee* bee;
        int every;
        std::map<int, int> hitsInFrame;
    };
    std::vector<Tracked> tracked;
    for (BeeRarity kind : {BeeRarity::Epic, BeeRarity::Rare}) {
        Bee& b = Hire(kind);
        Weaken(b);
        auto* area = b.GetComponent<AoeGatherAbility>();
        ASSERT_NE(area, nullptr);
        ASSERT_FLOAT_EQ(b.gatherInterval, 1);
        tracked.push_back({&b, int(std::ceil(area->cooldown - 1e-4f)), {}});
    }
    int frame = 0;
    Flower::valueChanged.Add([&](Flower&, double, Object* by) {
        for (Tracked& t : tracked)
            if (by == &t.bee->object()) ++t.hitsInFrame[frame];
    });
    for (; frame < 15 * 64; ++frame) Frames(1, dt);
    for (Tracked& t : tracked) {
        SCOPED_TRACE(t.every);
        std::vector<bool> area, expected;
        for (auto& [f, hits] : t.hitsInFrame) area.push_back(hits > 1);
        ASSERT_GE(area.size(), 12u);
        for (size_t i = 0; i < area.size(); ++i) expected.push_back(i % size_t(t.every) == 0);
        EXPECT_EQ(area, expected);
    }
}

TEST_F(OwnedBees, AFlowerEndedByAnAreaHitTakesNoFurtherPeckAndDiesOnce) {
    ASSERT_NO_FATAL_FAILURE(StandQuietly());
    Flower& own = *first;
    // A once-merged Epic bee: its area hit alone ends a fresh first-island flower.
    Bee& bee = Hire(BeeRarity::Epic, 1);
    ASSERT_GE(bee.currentGatherPower, own.HP);
    int deaths = 0, hitsWhileDead = 0, pecks = 0;
    Flower::died.Add([&](Flower& f) { deaths += &f == &own; });
    Flower::valueChanged.Add([&](Flower& f, double, Object*) { hitsWhileDead += &f == &own && !f.isAlive; });
    bee.gather.Add([&] { ++pecks; });
    ASSERT_TRUE(RunUntil([&] { return pecks > 0; }, 10));
    Frames(60);
    EXPECT_FALSE(own.isAlive);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hitsWhileDead, 0);
}

}  // namespace
