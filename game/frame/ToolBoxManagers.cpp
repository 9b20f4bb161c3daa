#include "audio/SoundManager.h"
#include "balance/DataManager.h"
#include "balance/SettingsManager.h"
#include "effects/EffectsManager.h"
#include "flow/GameManager.h"
#include "frame/PlayerManager.h"
#include "frame/ToolBox.h"
#include "island/LevelManager.h"
#include "platform/AdManager.h"
#include "platform/CustomAnalyticsManager.h"
#include "player/InputManager.h"
#include "ui/UIManager.h"

// The start-up order of the managers. Each accessor finds the scene's instance or makes one, so
// the passes never skip a manager.
std::vector<Manager*> ToolBox::ManagersInOrder() {
    std::vector<Manager*> m;
    m.push_back(&SettingsManager::Instance());
    m.push_back(&LevelManager::Instance());
    m.push_back(&GameManager::Instance());
    m.push_back(&SoundManager::Instance());
    m.push_back(&PlayerManager::Instance());
    m.push_back(&UIManager::Instance());
    m.push_back(&AdManager::Instance());
    m.push_back(&InputManager::Instance());
    m.push_back(&DataManager::Instance());
    m.push_back(&EffectsManager::Instance());
    m.push_back(&CustomAnalyticsManager::Instance());
    return m;
}
