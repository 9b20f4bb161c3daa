// The root's choice and application of the A/B variant.
#include "data/PlayerDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "frame/ABVersion.h"
#include "frame/ToolBox.h"

void ToolBox::RandomABVersion() {
    if (ABVersions.empty()) return;
    int i = eng::Random::Range(0, static_cast<int>(ABVersions.size()));
    ABVersion* v = ABVersions[static_cast<size_t>(i)].get();
    if (!v) return;
    Record().abVersion = v->version;
    v->ExecuteAll();
}

// A new player draws a variant, a new application version draws again, and otherwise the stored
// variant (possibly forced by the developer panel) is applied. This must run before the root
// stamps the running version into the record, or the re-draw on a new version never happens.
void ToolBox::InitVersion() {
    PlayerDataManager& record = Record();
    if (record.abVersion.empty() || record.appVersion != eng::Application::version) {
        RandomABVersion();
    } else {
        for (const auto& v : ABVersions)
            if (v && v->version == record.abVersion) {
                v->ExecuteAll();
                break;
            }
    }
    record.appVersion = eng::Application::version;
}
