/*
 * Chooses one step at a time from the kGuideSteps table and shows it as a card with a pointer.
 * Events subscribed in Awake and checks in LateUpdate feed Learn, which marks steps as done. Look
 * searches the world at intervals and leaves its finds in fields, which Wanted reads to judge
 * whether a step fits the moment and Point reads to aim. LateUpdate joins these each frame: it
 * refreshes the finds, learns, gives way when Blocked, then picks a step for Show and Point.
 */
#include "ui/guide/Guide.h"

#include <algorithm>

#include "bees/Bee.h"
#include "buildings/BuildingBeeHive.h"
#include "buildings/BuildingLevelChanger.h"
#include "buildings/BuildingSellMarket.h"
#include "buildings/HireBeeButton.h"
#include "buildings/NextLevelButton.h"
#include "data/PlayerDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/HoneyCollector.h"
#include "buildings/HoneySeller.h"
#include "player/Player.h"
#include "buildings/PlayerBase.h"
#include "player/PlayerController.h"
#include "ui/CurrenciesBox.h"
#include "ui/LocalizedText.h"
#include "ui/Setting.h"
#include "ui/UICurrenciesFill.h"
#include "ui/UIManager.h"
#include "ui/Window.h"
#include "ui/guide/GuidePointer.h"
#include "ui/guide/GuideSettings.h"
#include "world/Flower.h"

namespace {
// Over a station's sign, where the arrow reads as pointing at the station.
const eng::vec3 kOverStation{0, 4.6f, 0};
const eng::vec3 kOverBee{0, 1.0f, 0};
constexpr float kOverFlower = 3.3f;  // metres over a flower of scale 1: over its health bar

size_t IndexOf(GuideStep step) {
    for (size_t i = 0; i < kGuideStepCount; ++i)
        if (kGuideSteps[i].step == step) return i;
    return 0;
}

// The height grows with the flower's scale: at scale 2 the point is 6.6 m above its position.
eng::vec3 Over(const Flower& f) {
    return f.transform().position() + eng::vec3(0, kOverFlower * f.transform().localScale.y, 0);
}

bool IsKeeper(const eng::Object* o) {
    return o && o->GetComponent<Player>();
}
}  // namespace

void Guide::Awake() {
    AdoptProgress();
    // learnt_ is a local copy of the stored progress, read each frame by LateUpdate; Learn updates
    // both together.
    for (size_t i = 0; i < kGuideStepCount; ++i) learnt_[i] = Learnt(kGuideSteps[i].step);
    Show(std::nullopt);
    Flower::valueChanged.Add(*this, [this](Flower& f, double change, eng::Object* changer) {
        OnFlowerHit(f, change, changer);
    });
    HoneyCollector::honeyCollected.Add(*this, [this](int32_t, double) { Learn(GuideStep::Harvest); });
    // Being paid proves that the player has grasped both filling the bag and selling it.
    HoneySeller::goldPaid.Add(*this, [this](double, eng::vec3) {
        Learn(GuideStep::Bag);
        Learn(GuideStep::Sell);
    });
    HireBeeButton::clicked.Add(*this, [this](int) { Learn(GuideStep::Hire); });
    Player::beeTamed.Add(*this, [this](Bee&) { Learn(GuideStep::Tame); });
    NextLevelButton::clicked.Add(*this, [this] { Learn(GuideStep::Island); });
    NextLevelButtonHoney::clicked.Add(*this, [this] { Learn(GuideStep::Island); });
    GuideSettings::hintsAgain.Add(*this, [this] { StartOver(); });
    // A station's panel opens over the screen's middle: off at once, the search confirms it.
    Building::activated.Add(*this, [this](Building&) { activeStations_ = std::max(activeStations_, 1); });
}

// Reads the stored progress again, since the local copy is stale once hints are asked for anew.
// The walked distance is cleared too, or an old total would teach the walk step again at once.
void Guide::StartOver() {
    for (size_t i = 0; i < kGuideStepCount; ++i) learnt_[i] = Learnt(kGuideSteps[i].step);
    walked_ = 0;
    Show(std::nullopt);
}

// Learning a loop step also marks the loop steps before it in the table, as a player who manages a
// later one needs no hint for the earlier. A step outside the loop marks only itself. Steps
// already learnt are skipped, so repeated events cost no further write.
void Guide::Learn(GuideStep step) {
    size_t at = IndexOf(step);
    for (size_t i = 0; i <= at; ++i) {
        const GuideStepInfo& s = kGuideSteps[i];
        if (learnt_[i] || (i < at && !(s.loop && kGuideSteps[at].loop))) continue;
        learnt_[i] = true;
        MarkLearnt(s.step);
        if (showing_ == s.step) Show(std::nullopt);
    }
}

void Guide::OnFlowerHit(Flower& flower, double change, eng::Object* changer) {
    // Only a loss of health dealt by the keeper counts; growth and other changers are ignored.
    if (change >= 0 || !IsKeeper(changer)) return;
    Learn(GuideStep::Harvest);
    // Swings needed for the whole flower: a baseHP of 30 and a change of -2 give 15, which is
    // compared with kToughSwings. The check above guarantees that change is not zero here.
    if (flower.isAlive && flower.baseHP / -change > kToughSwings) {
        toughFlower_ = &flower;
        toughLeft_ = kToughSeconds;
    }
}

// Searching the whole world is too costly for each frame, so LateUpdate calls this once per
// kLookSeconds. Between calls the finds may be out of date, and readers must check the handles for
// null.
void Guide::Look() {
    eng::World& w = eng::World::Get();
    Player* keeper = Player::Current();
    eng::vec3 at = keeper ? keeper->transform().position() : eng::vec3(0.0f);
    auto nearest = [at](auto* best, auto* candidate) {
        return !best || glm::distance(candidate->transform().position(), at) <
                            glm::distance(best->transform().position(), at);
    };
    Flower* flower = nullptr;
    for (Flower* f : w.FindObjectsOfType<Flower>())
        if (f->isAlive && nearest(flower, f)) flower = f;
    nearestFlower_ = flower;
    Bee* wild = nullptr;
    for (Bee* b : w.FindObjectsOfType<Bee>())
        if (b->beeState == BeeState::Wild && glm::distance(b->transform().position(), at) <= kWildBeeNear &&
            nearest(wild, b))
            wild = b;
    wildBee_ = wild;
    // The true count replaces the provisional 1 that the activation event may have set, and falls
    // back to 0 once the stations have closed.
    activeStations_ = 0;
    for (Building* b : w.FindObjectsOfType<Building>()) activeStations_ += b->isActive ? 1 : 0;
    windowOpen_ = !w.FindObjectsOfType<Window>().empty() || w.FindObjectOfType<Setting>() != nullptr;
    // The island's hive, not the screen box's stand-in that opens in its place.
    if (!hive_)
        if (auto* base = w.FindObjectOfType<PlayerBase>()) hive_ = base->buildingBeeHive.get();
    // Stations and HUD elements are searched for only while their handle is empty; LateUpdate
    // empties the station handles when the island changes.
    if (!market_) market_ = w.FindObjectOfType<BuildingSellMarket>();
    if (!changer_) changer_ = w.FindObjectOfType<BuildingLevelChanger>();
    if (!hireButton_) hireButton_ = w.FindObjectOfType<HireBeeButton>(true);
    if (!bagBar_)
        if (auto* fill = w.FindObjectOfType<UICurrenciesFill>()) bagBar_ = fill->GetComponent<eng::RectTransform>();
    if (!gradeList_)
        if (auto* box = w.FindObjectOfType<CurrenciesBox>()) gradeList_ = box->GetComponent<eng::RectTransform>();
}

// Tells only whether the step suits the present situation; whether it is learnt or switched off is
// for LateUpdate to check.
bool Guide::Wanted(GuideStep step) const {
    const PlayerDataManager& r = Record();
    double fill = UICurrenciesFill::Fill(), capacity = UICurrenciesFill::Capacity();
    switch (step) {
        case GuideStep::TooTough:
            return toughFlower_ && toughLeft_ > 0;
        case GuideStep::Grades:
            return std::count_if(r.currencies.begin(), r.currencies.end(),
                                 [](const Currency& c) { return c.amount > 0; }) >= 2;
        case GuideStep::Walk:
            return true;
        case GuideStep::Harvest: {
            const Player* keeper = Player::Current();
            const Flower* f = nearestFlower_.get();
            return keeper && f &&
                   glm::distance(f->transform().position(), keeper->transform().position()) <= kFlowersNear;
        }
        case GuideStep::Bag:
            // Bag and Sell exclude each other: 20 of 50 asks for the first, 50 of 50 for the
            // second.
            return fill > 0 && fill < capacity;
        case GuideStep::Sell:
            return capacity > 0 && fill >= capacity;
        case GuideStep::Hire:
            return hireButton_ && r.gold >= hireButton_->GetCost();
        case GuideStep::Tame:
            return bool(wildBee_);
        case GuideStep::Island: {
            // The handle is to the base class, so the cast is needed to reach the cost. Either
            // kind of funds alone is enough, and a cost of 0 offers nothing.
            auto* changer = dynamic_cast<const BuildingLevelChanger*>(changer_.get());
            return changer && changer->cost > 0 &&
                   (NextLevelButton::AvailableFunds() >= changer->cost ||
                    NextLevelButtonHoney::AvailableFunds() >= changer->cost);
        }
    }
    return false;
}

bool Guide::Blocked() const {
    if (settle_ > 0 || activeStations_ > 0 || windowOpen_ || !Player::Current()) return true;
    const UIManager* ui = UIManager::Existing();
    const eng::Image* fade = ui ? ui->fade.get() : nullptr;
    return fade && fade->color.a > 0.01f;
}

// Returns false when there is no pointer or the step's target is gone; the caller then hides the
// pointer but leaves the card up.
bool Guide::Point(GuideStep step) {
    GuidePointer* p = pointer.get();
    if (!p) return false;
    bool edge = InfoOf(step).edgeArrow;
    auto station = [&](const eng::Ref<Building>& b) {
        return b ? p->PointAt(b->transform().position() + kOverStation, edge) : false;
    };
    switch (step) {
        case GuideStep::TooTough:
            return toughFlower_ && p->PointAt(Over(*toughFlower_), edge);
        case GuideStep::Grades:
            return gradeList_ && p->PointAt(*gradeList_);
        case GuideStep::Walk:
        case GuideStep::Harvest:
            return nearestFlower_ && p->PointAt(Over(*nearestFlower_), edge);
        case GuideStep::Bag:
            return bagBar_ && p->PointAt(*bagBar_);
        case GuideStep::Sell:
            return station(market_);
        case GuideStep::Hire:
            return station(hive_);
        case GuideStep::Tame:
            return wildBee_ && p->PointAt(wildBee_->transform().position() + kOverBee, edge);
        case GuideStep::Island:
            return station(changer_);
    }
    return false;
}

void Guide::Show(std::optional<GuideStep> step) {
    // Called each frame, so the same step again must change nothing: otherwise the card would
    // restart its pop and shownFor_ would never grow.
    if (step != showing_) {
        showing_ = step;
        shownFor_ = 0;
        if (step)
            if (eng::Text* t = cardText.get()) Localize(*t, GuideKey(*step));
        if (eng::Image* c = card.get()) {
            c->object().SetActive(step.has_value());
            if (step) {
                eng::Transform& ct = c->transform();
                // Finishes a pop still running from the previous step, so that two tweens do not
                // pull at the same scale.
                eng::Tween::Complete(ct);
                ct.localScale = eng::vec3(0.85f);
                eng::Tween::Scale(ct, 1.0f, 0.2f).SetEase(eng::Ease::OutBack);
            }
        }
    }
    if (!step)
        if (GuidePointer* p = pointer.get()) p->Hide();
}

void Guide::LateUpdate() {
    float dt = eng::Time::deltaTime;
    settle_ -= dt;
    toughLeft_ -= dt;
    if (Record().levelNumber != level_) {
        level_ = Record().levelNumber;
        settle_ = kSettleSeconds;
        hive_ = market_ = changer_ = {};  // a new island brings new stations
    }
    lookIn_ -= dt;
    if (lookIn_ <= 0) {
        lookIn_ = kLookSeconds;
        Look();
    }

    // What the player did this frame that no event tells.
    if (Player* keeper = Player::Current()) {
        eng::vec3 p = keeper->transform().position();
        PlayerController* c = keeper->playerController.get();
        // Without an earlier position there is no distance to measure, so the first frame counts
        // as 0.
        float step = hadKeeper_ ? glm::distance(p, lastKeeper_) : 0.0f;
        // A teleport is no walk.
        if (c && glm::length(c->Direction()) >= PlayerController::kStopThreshold && step < 2.0f) walked_ += step;
        // Stored after a teleport as well, so only the jump itself is left out and the next frame
        // measures from the new place.
        lastKeeper_ = p;
        hadKeeper_ = true;
        if (walked_ >= kWalkMetres) Learn(GuideStep::Walk);
    }
    double capacity = UICurrenciesFill::Capacity();
    // A full bag teaches this step without a sale, leaving the way to the selling step.
    if (capacity > 0 && UICurrenciesFill::Fill() >= capacity) Learn(GuideStep::Bag);

    if (Blocked()) {
        // This also clears a notice and its time, so after the interruption it must be wanted
        // afresh and is timed from 0.
        Show(std::nullopt);
        return;
    }
    // A notice on screen stays until it has been read.
    std::optional<GuideStep> next;
    if (showing_ && InfoOf(*showing_).notice) next = showing_;
    bool guideOn = kGuideSetting.PanelValue();  // a player who never opened the settings has it on
    // Table order is priority: the first unlearnt step that is wanted wins, and a notice kept
    // above skips the search.
    for (size_t i = 0; i < kGuideStepCount && !next; ++i) {
        const GuideStepInfo& s = kGuideSteps[i];
        if (!learnt_[i] && (guideOn || !s.followsSwitch) && Wanted(s.step)) next = s.step;
    }
    if (next && !guideOn && InfoOf(*next).followsSwitch) next.reset();  // switched off meanwhile
    Show(next);
    if (!showing_) return;
    if (!Point(*showing_))
        if (GuidePointer* p = pointer.get()) p->Hide();
    shownFor_ += dt;
    // A notice has no action that proves it understood, so time on screen counts as learning it;
    // Learn then takes the card down.
    if (InfoOf(*showing_).notice && shownFor_ >= kNoticeSeconds) Learn(*showing_);
}
