#pragma once
// A material: the shader that draws it and its properties by name (floats, colours, textures).
// Materials are shared assets (std::shared_ptr): changing a shared material changes every renderer
// that lists it. MeshRenderer::material() gives a renderer its own copy on first use, as designers
// expect from "this object's material".
//
// Shaders the desktop view knows (unknown names draw as "Lit"):
//   "Lit"      flat-shaded, sun + ambient + fog + shadows. "_Color", "_MainTex" (optional),
//              "_Emission" (colour added unlit), "_Smoothness" (0..1, a soft highlight).
//   "Unlit"    "_Color", "_MainTex".
//   "Sea"      "_DepthGradientShallow", "_DepthGradientDeep", "_FoamColor"; the mesh carries the
//              distance to the shore in uv.x (0 at the shoreline, 1 far out), see ModelKit::Sea.
//   "Honey"    liquid in a container: "_FillAmount" (10 empty, 0 full, -10 brimming; values between
//              3.7 and 0 fill linearly from the bottom of the mesh), "RainbowTexture" (colour of the
//              liquid), "_FoamColor" (the surface band and the top seen from above), "_WobbleX",
//              "_WobbleZ" (surface tilt).
// A material whose "_Color" alpha is below 1 (or `transparent`) is drawn blended after opaque ones.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Material {
  public:
    std::string name;
    std::string shader;
    bool transparent = false;

    explicit Material(std::string shaderName = "Lit", vec4 color = vec4(1.0f));
    static std::shared_ptr<Material> Create(std::string shaderName = "Lit", vec4 color = vec4(1.0f)) {
        return std::make_shared<Material>(std::move(shaderName), color);
    }
    // A new material with the same shader and properties (name gets " (Instance)").
    std::shared_ptr<Material> Clone() const;

    uint64_t id() const { return id_; }
    uint64_t revision() const { return revision_; }

    void SetFloat(const std::string& prop, float v);
    float GetFloat(const std::string& prop, float fallback = 0.0f) const;
    void SetColor(const std::string& prop, vec4 c);
    vec4 GetColor(const std::string& prop, vec4 fallback = vec4(1.0f)) const;
    void SetTexture(const std::string& prop, TexturePtr t);
    TexturePtr GetTexture(const std::string& prop) const;
    bool HasProperty(const std::string& prop) const;

    // The main colour, "_Color".
    vec4 color() const { return GetColor("_Color"); }
    void SetColor(vec4 c) { SetColor("_Color", c); }
    bool isTransparent() const { return transparent || color().a < 0.999f; }

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, vec4>& colors() const { return colors_; }
    const std::map<std::string, TexturePtr>& textures() const { return textures_; }

  private:
    uint64_t id_;
    uint64_t revision_ = 1;
    std::map<std::string, float> floats_;
    std::map<std::string, vec4> colors_;
    std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
