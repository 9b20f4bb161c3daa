/*
 * Remembers the most recently awakened marker and hands out its transform as parent.
 */
#include "island/WorldDynamicNode.h"

#include "engine/core/Object.h"

void WorldDynamicNode::Awake() {
    current_ = this;
}

eng::Transform* WorldDynamicNode::Parent() {
    WorldDynamicNode* node = current_.get();
    return node ? &node->object().transform : nullptr;
}
