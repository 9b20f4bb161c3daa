#pragma once
// The root's own station panels for the noWorldSpaceUIs mode: a bee hive box (hire, bee power)
// and a tools box (bag, weapon) on the screen, each shown by a station of its own whose zone
// the root moves onto the island's bee hive and bag market every frame (ToolBox::Update). Built
// hidden; without the mode the root keeps them hidden.
class ToolBox;

void BuildToolBoxPanels(ToolBox& root);
