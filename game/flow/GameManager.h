#pragma once
// The game scene's hub: turns purchases and happenings into record and world changes, and keeps the
// minute clock of total play time. (Its handlers land with the economy; the events and the
// minute clock are here now.)
#include <cstdint>

#include "engine/core/Event.h"
#include "frame/Singleton.h"

class Bee;

class GameManager : public Singleton<GameManager> {
public:
    int64_t currentMinute = 0;  // last whole minute of total play time announced

    static inline eng::Event<int64_t> newMinuteInGame;
    static inline eng::Event<Bee&> beeSpawned;
    static inline eng::Event<> beeHired;
    static inline eng::Event<> beesAmountUpgrade;
    static inline eng::Event<> beesUpgraded;
    static inline eng::Event<> weaponUpgraded;
    static inline eng::Event<> bagUpgraded;

    void Initialize() override;
    void Update() override;
};
