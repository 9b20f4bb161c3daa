#include "frame/ManagerOrder.h"
#include "frame/ToolBox.h"

// The scene placed every one of them (GameScenes.cpp), so each accessor finds its instance.
std::vector<Manager*> ToolBox::ManagersInOrder() {
    std::vector<Manager*> m;
    ManagersInStartOrder::ForEach([&m]<class M>() { m.push_back(&M::Instance()); });
    return m;
}
