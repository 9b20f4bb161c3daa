/*
 * Loads the icon folder into the sprite atlas in three passes: list the PNG files, check that the
 * required names are among them, then read and add each file. RegisterIcons is the entry for
 * interface builders and loads only when a required sprite is absent.
 */
#include "ui/Icons.h"

#include <algorithm>
#include <filesystem>

#include "balance/Content.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprites.h"

namespace fs = std::filesystem;

const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> names = {"gold", "honey", "bee",  "speed", "power", "home",
                                                   "settings", "lock", "chest", "arrow", "rays"};
    return names;
}

std::string IconFile(const std::string& contentDir, const std::string& name) {
    return (fs::path(contentDir) / "icons" / (name + ".png")).string();
}

bool LoadIcons(const std::string& contentDir, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    const fs::path folder = fs::path(contentDir) / "icons";
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code overloads report a folder fault through ec instead of throwing; ec also ends
    // the loop and is examined after it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png") files.push_back(it->path());
    if (ec) return fail(folder.string() + ": cannot read the folder (" + ec.message() + ")");
    // Checked before any picture is added, so a missing required icon leaves the atlas untouched.
    for (const std::string& name : IconNames())
        if (std::find(files.begin(), files.end(), fs::path(IconFile(contentDir, name))) == files.end())
            return fail(IconFile(contentDir, name) + ": missing (the interface shows this icon)");
    // In the order of their names, so the atlas is laid out the same on every start.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::string why;
        eng::TexturePtr picture = eng::ReadPng(f.string(), &why);
        // Pictures added before the failing one stay registered.
        if (!picture) return fail(f.string() + ": " + why);
        eng::Sprites::AddToAtlas(f.stem().string(), std::move(picture));
    }
    return true;
}

void RegisterIcons() {
    bool all = true;
    for (const std::string& name : IconNames()) all = all && eng::Sprites::Find(name);
    // A failed load is not remembered: the next call tries again while a required sprite is
    // absent.
    if (all) return;
    std::string error;
    if (!LoadIcons(ContentDir(), &error)) eng::Log::Error("icons: " + error);
}
