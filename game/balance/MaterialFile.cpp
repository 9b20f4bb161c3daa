// Reading materials.json (balance/MaterialTable.h).
#include <cctype>
#include <filesystem>
#include <set>

#include "balance/Content.h"
#include "balance/ContentReader.h"
#include "balance/MaterialTable.h"
#include "engine/render/ImageFile.h"

namespace fs = std::filesystem;

std::string TextureFile(const std::string& contentDir, const std::string& texture) {
    // A texture "grass" gives textures/grass.png under contentDir. An absolute path as the name
    // would replace the folder instead of joining it, which is why ReadMaterial runs PlainName
    // before calling this.
    return (fs::path(contentDir) / "textures" / (texture + ".png")).string();
}

namespace content_reader {
namespace {

// The named properties each shader draws with besides "_Color", "_MainTex" and "_Smoothness",
// which have keys of their own (engine/render/Material.h lists them).
struct ShaderProperties {
    std::string_view shader;
    std::vector<std::string_view> floats;
    std::vector<std::string_view> colors;
    // Whether the material may have the "smoothness" key; `texture` does the same for "texture".
    // Setting a key the shader does not use is an error, not ignored.
    bool smoothness;
    bool texture;
};
// A shader added here must also go into the list of names in ReadMaterial's error text, which is
// written out by hand.
const ShaderProperties kShaders[] = {
    {"Lit", {}, {"_Emission"}, true, true},
    {"Unlit", {}, {}, false, true},
    {"Sea", {}, {"_DepthGradientShallow", "_DepthGradientDeep", "_FoamColor"}, false, false},
    {"Honey", {"_FillAmount", "_WobbleX", "_WobbleZ"}, {"_FoamColor"}, false, false},
};

// A picture's name is a plain file name of textures/: it can never point outside the folder.
bool PlainName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", while slashes fail the character test below;
    // a dot further on, as in "bark.old", is allowed.
    if (name.empty() || name[0] == '.' || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

bool ReadMaterial(Reader& r, const Node& n, const std::string& contentDir, MaterialDef& m) {
    if (!r.Object(n, {"shader", "color", "smoothness", "texture", "floats", "colors"}, {})) return false;
    if (n.Has("shader") && !r.Name(n.At("shader"), m.shader)) return false;
    // Points into the static kShaders, so it stays valid. MaterialDef starts as "Lit", which is in
    // the table, so a material without a shader key finds its row and the error below arises only
    // for a name the file gives.
    const ShaderProperties* shader = nullptr;
    for (const ShaderProperties& s : kShaders)
        if (s.shader == m.shader) shader = &s;
    if (!shader) return r.Fail(n.At("shader"), "no shader named " + Quoted(m.shader) + " (Lit, Unlit, Sea, Honey)");
    if (n.Has("color") && !r.Color(n.At("color"), m.color)) return false;
    // Checked after the shader is known, as the shader decides whether the key is allowed at all;
    // the same goes for the texture.
    if (n.Has("smoothness")) {
        if (!shader->smoothness) return r.Fail(n.At("smoothness"), "the " + m.shader + " shader has no smoothness");
        if (!r.Float(n.At("smoothness"), m.smoothness, 0, 1)) return false;
    }
    if (n.Has("texture")) {
        Node t = n.At("texture");
        if (!shader->texture) return r.Fail(t, "the " + m.shader + " shader takes no texture");
        if (!r.Name(t, m.texture)) return false;
        if (!PlainName(m.texture))
            return r.Fail(t, "texture " + Quoted(m.texture) + " is not a plain name (letters, digits, _ - .)");
        std::string why;
        // The picture is decoded just to prove that it can be read, and the result is dropped. A
        // missing or broken file thus shows up while the content loads, with the reason in `why`.
        if (!eng::ReadPng(TextureFile(contentDir, m.texture), &why))
            return r.Fail(t, "texture " + Quoted(m.texture) + ": " + TextureFile(contentDir, m.texture) + ": " + why);
    }
    // Numbers and colours of the shader's own properties, each a name the shader draws with.
    auto properties = [&](std::string_view key, const std::vector<std::string_view>& known, auto&& read) {
        // An absent key is fine and leaves the map empty. The shader's own list is the list of
        // allowed names, so "_WobbleX" passes for Honey and fails for Lit.
        if (!n.Has(key)) return true;
        Node list = n.At(key);
        if (!r.Object(list, known, {})) return false;
        for (auto it = list.value.begin(); it != list.value.end(); ++it)
            if (!read(list.At(it.key()), it.key())) return false;
        return true;
    };
    return properties("floats", shader->floats,
                      [&](const Node& v, const std::string& name) {
                          // The index creates the entry before the number is read, so a failed
                          // read can leave one behind; that does no harm, as ReadMaterials then
                          // gives up without adding the material.
                          return r.Float(v, m.floats[name], -1000, 1000);
                      }) &&
           properties("colors", shader->colors, [&](const Node& v, const std::string& name) {
               return r.Color(v, m.colors[name]);
           });
}

}  // namespace

bool ReadMaterials(Reader& r, const json& doc, const std::string& contentDir, MaterialTable& out) {
    Node root{doc, ""};
    if (!r.Object(root, {"materials", "meadowPool"}, {"materials", "meadowPool"})) return false;
    Node list = root.At("materials");
    if (!list.value.is_object())
        return r.Fail(list, std::string("expected an object, found ") + list.value.type_name());
    for (auto it = list.value.begin(); it != list.value.end(); ++it) {
        MaterialDef m;
        m.name = it.key();
        if (m.name.empty()) return r.Fail(list.At(it.key()), "a material needs a name");
        // rfind from position 0 can match only at the start, so "old_meadow_1" is still allowed.
        if (m.name.rfind("meadow_", 0) == 0)
            return r.Fail(list.At(it.key()), "names starting meadow_ are the islands' meadows");
        if (!ReadMaterial(r, list.At(it.key()), contentDir, m)) return false;
        out.materials.push_back(std::move(m));
    }
    Node pool = root.At("meadowPool");
    if (!r.Array(pool, true)) return false;
    for (size_t i = 0; i < pool.value.size(); ++i) {
        eng::vec4 c;
        if (!r.Color(pool.At(i), c)) return false;
        out.meadowPool.push_back(c);
    }
    return true;
}

}  // namespace content_reader

// Reads into a local table and moves it to `out` only after the whole file has passed, so a failed
// load leaves `out` as it was. `error` may be null.
bool LoadMaterialFile(const std::string& contentDir, MaterialTable& out, std::string* error) {
    content_reader::Reader r((fs::path(contentDir) / "materials.json").string());
    MaterialTable table;
    try {
        content_reader::json doc;
        if (content_reader::ParseFile(r, doc) && content_reader::ReadMaterials(r, doc, contentDir, table)) {
            out = std::move(table);
            return true;
        }
    } catch (const std::exception& e) {
        // Exceptions thrown while parsing or reading end up in the reader's error like any other
        // failure, so the caller has one way to learn of them.
        r.FailAt("", std::string("cannot be read: ") + e.what());
    }
    if (error) *error = r.error();
    return false;
}
