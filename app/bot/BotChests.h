#pragma once
// Bonus chests. The bot walks to the nearest chest of the island that is still closed and stands
// in front of it, so that the keeper's swing opens it (as a person does); a chest not opened within 40 s is
// left for two minutes. Every chest that opens, whoever opened it, is told in one line with what
// it paid ("opened chest 12 on island 1: a level 0 bee, gold 96"); it goes for a chest
// right after paying the island and merging hives, before shopping.
class BonusChest;
class Player;

namespace bot {

BonusChest* ChestToOpen(const Player& keeper);
void OpenChest(const Player& keeper, BonusChest& chest);
// Looks up the island's chests when it changed (and every 5 s) and tells the ones that opened.
void NoticeChests();
// The island changed.
void ForgetChests();

}  // namespace bot
