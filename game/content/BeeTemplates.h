#pragma once
// Bee templates: "BeeCommon", "BeeRare", "BeeEpic" (owned bees; some carry the area gather),
// "WildBeeRare", "WildBeeEpic" (placed wild bees with a Tamable), and the "TameHearts" and
// "AoeGatherPS" effects. Also registers the body material of every bee level of the catalogue.
void RegisterBeeTemplates();
