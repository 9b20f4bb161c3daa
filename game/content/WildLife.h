#pragma once
// Wild bees on an island: around every wild hive place ("WildHive1", "WildHive2", ...) hovers one
// wild bee, Rare or Epic by turns, each with its own tame id (10 x hive number + 1), so a tamed
// bee stays gone when the island is built again. An island that already has them is left alone.
class Level;

void PlaceWildBees(Level& level);
