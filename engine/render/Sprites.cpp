/*
 * Keeps pictures by name and packs small ones into one shared atlas. AddToAtlas registers the
 * picture first, then copies its pixels into a cell and records the UV rectangle that AtlasRegion
 * returns. The name table and the atlas state live for the whole program.
 */
#include "engine/render/Sprites.h"

#include <map>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::map<std::string, TexturePtr>& Table() {
    static std::map<std::string, TexturePtr> table;
    return table;
}
struct AtlasState {
    TexturePtr texture;
    std::map<std::string, vec4> regions;
    std::map<std::string, int> cells;  // the cell each name took first
    int used = 0;                      // cells taken, row by row
};
AtlasState& State() {
    static AtlasState atlas;
    return atlas;
}
}  // namespace

void Sprites::Register(const std::string& name, TexturePtr texture) {
    if (texture && texture->name.empty()) texture->name = name;
    // A null texture still takes the name: Names lists it and Find returns null.
    Table()[name] = std::move(texture);
    State().regions.erase(name);  // a picture registered again is no longer the atlas's copy
}

void Sprites::AddToAtlas(const std::string& name, TexturePtr texture) {
    // Registering first drops the old region, so at each early return below the picture is still
    // found by name but has no atlas region.
    Register(name, texture);
    if (!texture) return;
    AtlasState& a = State();
    // 1024 / 104 gives 9 cells a row, 81 in all, and a padding of 4 pixels on each side.
    constexpr int perRow = kAtlasPixels / kAtlasCell;
    constexpr int pad = (kAtlasCell - 96) / 2;
    if (texture->width() > kAtlasCell - 2 * pad || texture->height() > kAtlasCell - 2 * pad) return;
    // A name added again (the icons read once more) takes its old cell, so the atlas never fills
    // with copies.
    auto known = a.cells.find(name);
    if (known == a.cells.end() && a.used >= perRow * perRow) {
        Log::Error("sprite atlas full: " + name + " draws on its own");
        return;
    }
    if (!a.texture) {
        a.texture = Texture::Create(kAtlasPixels, kAtlasPixels, vec4(0.0f));
        a.texture->name = "SpriteAtlas";
    }
    // Inserting into a std::map leaves iterators valid, so known still tells a reused cell from a
    // new one below.
    int cell = known != a.cells.end() ? known->second : a.cells[name] = a.used++;
    // Cell 10 is column 1, row 1, so its picture starts at (108, 108).
    int x0 = (cell % perRow) * kAtlasCell + pad, y0 = (cell / perRow) * kAtlasCell + pad;
    // Clears the old picture first, since a smaller replacement would leave its remains around the
    // edge.
    if (known != a.cells.end())
        for (int y = 0; y < kAtlasCell - 2 * pad; ++y)
            for (int x = 0; x < kAtlasCell - 2 * pad; ++x) a.texture->SetPixel(x0 + x, y0 + y, vec4(0.0f));
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) a.texture->SetPixel(x0 + x, y0 + y, texture->GetPixel(x, y));
    a.texture->Apply();
    float s = float(kAtlasPixels);
    // Covers only the picture, not the whole cell: 96 pixels from x 108 run from 108/1024 to
    // 204/1024.
    a.regions[name] = {float(x0) / s, float(y0) / s, float(x0 + texture->width()) / s,
                       float(y0 + texture->height()) / s};
}

TexturePtr Sprites::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.find(name);
    return it != t.end() ? it->second : nullptr;
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> out;
    for (auto& [name, texture] : Table()) out.push_back(name);
    return out;
}

TexturePtr Sprites::Atlas() {
    return State().texture;
}

bool Sprites::AtlasRegion(const std::string& name, vec4& uv) {
    auto& r = State().regions;
    auto it = r.find(name);
    if (it == r.end()) return false;
    uv = it->second;
    return true;
}

}  // namespace eng
