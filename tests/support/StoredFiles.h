#pragma once
// Helpers of the record store tests: stored entries and records built by hand, the record's files
// written and read as raw bytes, and a record with every field away from its default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/PlayerDataLayout.h"
#include "engine/core/DataFolder.h"

namespace stored_files {

using namespace DataManagement;
using Store = DataManagement::DataManager<PlayerDataManager>;

inline const std::string kFileName = "pl_data_DataManagement.PlayerDataManager.gd";
inline const std::string kResetLine = "Something goes wrong!. Create new file for " + kFileName + ".";

template <class T>
FieldData Entry(const std::string& name, const T& value) {
    return {name, Codec<T>::Name(), Codec<T>::Write(value)};
}

inline FieldDataRepository RecordOf(std::vector<FieldData> entries) {
    return {std::move(entries), "DataManagement.PlayerDataManager"};
}

inline FieldDataRepository Fields(const PlayerDataManager& r) {
    return Store::GetFieldsData(r);
}

// The entry `name` of a stored record, replaced by a raw stored value.
inline FieldDataRepository With(FieldDataRepository repo, const std::string& name, Json value) {
    for (FieldData& e : *repo.fields)
        if (e.name == name) e.value = std::move(value);
    return repo;
}

inline FieldDataRepository Renamed(FieldDataRepository repo, const std::string& from, const std::string& to) {
    for (FieldData& e : *repo.fields)
        if (e.name == from) e.name = to;
    return repo;
}

template <class T>
Json Stores(const T& value) {
    return Codec<T>::Write(value);
}

// The stored value alone, without a checksum: what builds before the checksum wrote.
template <class T>
std::string Encoded(const T& value) {
    std::string bytes;
    EXPECT_TRUE(Base64Decode(SaveFileStore::SerializeToString(value), bytes));
    return bytes;
}

// A file as this build writes it: the value, then its checksum.
template <class T>
std::string Sealed(const T& value) {
    std::string bytes = Encoded(value);
    AppendChecksum(bytes);
    return bytes;
}

// The path of the record's file, or of its backup n.
inline std::string PathOf(int backup = 0) {
    return SaveFileStore::GetFullPath(backup ? SaveFileStore::BackupName(kFileName, backup) : kFileName);
}

inline void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The temporary files of `folder` (a write's own, or an older build's "<file>.tmp"): none is left
// once a write has finished, whether it worked or not.
inline std::vector<std::string> Temporaries(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".tmp") != std::string::npos) found.push_back(name);
    }
    return found;
}

inline std::string ReadRaw(const std::string& path) {
    std::string bytes;
    eng::DataFolder::ReadFile(path, bytes);
    return bytes;
}

// What a stored file holds, read without the store's recovery (the file must be usable).
inline PlayerDataManager Stored(int backup = 0) {
    const std::string name = backup ? SaveFileStore::BackupName(kFileName, backup) : kFileName;
    auto read = SaveFileStore::LoadPreferences<FieldDataRepository>(name);
    EXPECT_TRUE(read.ok()) << name << ": " << read.error;
    PlayerDataManager r;
    std::string error;
    EXPECT_TRUE(read.value && Store::SetFieldsData(r, *read.value, &error)) << name << ": " << error;
    return r;
}

// Every field away from its default, each inside the range the game can reach.
inline PlayerDataManager Filled() {
    PlayerDataManager r;
    r.abVersion = "B";
    r.appVersion = "1.2.3";
    r.debugMode = true;
    r.playerName = "Hana 花";
    r.isFirstLaunch = false;
    r.playTimeStart = eng::DateTime::FromUnixSeconds(1'700'000'000.25);
    r.lastExitTime = eng::DateTime{5};
    r.levelTimeSpent = -12.5;
    r.totalPlayTime = 3600.75;
    r.playerPositionX = 1.5f;
    r.playerPositionY = -2.25f;
    r.playerPositionZ = 1e-3f;
    r.randomLevelIndex = 3;
    r.levelNumber = 7;
    r.totalDifficulty = 14;
    r.isBonusLevel = true;
    r.gold = 1e300;
    r.weaponLevel = 2;
    r.beePowerLevel = 4;
    r.hireBeePoints = 5'000'000'000'000LL;
    r.hiredBeesCount = 9;
    r.bagLevel = 6;
    r.offlineIncomeMultiplier = 1.15f;
    r.currencies = {{3, 4.5}, {0, 0.125}};
    r.bees = {{BeeRarity::Common, {0, 1, 1}}, {BeeRarity::Epic, {}}};
    r.tamedIDs = {1, -2};
    r.mergeIDs = {2'000'000'000};
    r.chestIDs = {5};
    r.respawns = {{11, eng::DateTime{123456789}}};
    r.hasTeleportArtifact = true;
    r.boosters = {{BoosterType::Power, 3, eng::DateTime{42}}};
    r.totalGoldEarned = 77.5;
    return r;
}

}  // namespace stored_files
