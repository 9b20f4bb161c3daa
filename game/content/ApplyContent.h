#pragma once
// Puts the designer content into the scene: the rules (settings and catalogue, ApplyRules in
// balance/Content.h) and the root's A/B variant list built from the content's variants, sharing
// the rules' formula assets. Loads ContentDir() first when nothing is loaded; a content that does
// not load is logged and nothing is applied.
void ApplyContent();
