#pragma once
// The interface's icons are PNG pictures of the content folder, icons/<name>.png, registered as
// sprites by their file names (engine/render/Sprites.h) and packed into the shared atlas at start.
// The HUD, the buttons and the catalogue's reward sprites name them; these the interface itself
// uses, so each must have its file:
//   "gold"   a rimmed coin           "honey"  an amber drop         "bee"       a striped bee
//   "speed"  a blue bolt badge       "power"  a red star badge      "home"      a house badge
//   "settings" a white gear          "lock"   a golden padlock      "chest"     a wooden chest
//   "arrow"  a gold arrow pointing up   "rays"   golden sun rays
// Any other picture of icons/ is registered too (a reward sprite may name it). A picture of up to
// 96 pixels a side joins the atlas; a larger one draws on its own. The first set was painted by the
// icon tool (app/tools).
#include <string>
#include <vector>

const std::vector<std::string>& IconNames();
// The file of an icon.
std::string IconFile(const std::string& contentDir, const std::string& name);
// Reads every picture of contentDir/icons afresh and registers it; false at the first one that does
// not read or when an icon of IconNames() has no file, with *error "<file>: <reason>".
bool LoadIcons(const std::string& contentDir, std::string* error);
// Loads the icons of the current content folder (ContentDir()) unless all of IconNames() are
// registered already (cheap to call again); a fault is logged.
void RegisterIcons();
