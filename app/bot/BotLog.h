#pragma once
// The bot's lines on standard output: "[autoplay MM:SS.s] what", stamped with the game time.
// Numbers of gold and honey are written with "%.0f" everywhere, so the lines stay comparable.
#include <string>

namespace bot {

std::string Clock();  // the game time as MM:SS.s
void Say(const std::string& what);
std::string Num(double value);

}  // namespace bot
