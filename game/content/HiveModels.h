#pragma once
// The wild bee hive models the catalogue names ("WildHiveStump", "WildHiveHollowLog",
// "WildHiveRockNest"): a hive shows one at random.
void RegisterHiveModels();
