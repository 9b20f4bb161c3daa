#pragma once
// Models from glTF 2.0 files (.glb, or .gltf with its buffers): the node tree with each node's
// name and pose, its mesh and the names of the materials its mesh is drawn with. A model is read
// once and instantiated many times; its meshes go through the MeshPool, so equal meshes (in one
// model or across models) are one asset and one instanced draw, exactly as with the model kit.
//
// What a file must hold, and what a reader can rely on:
// - Meshes of triangles with POSITION (float), optionally NORMAL (float), COLOR_0 (float, or
//   normalised unsigned byte or short; RGB or RGBA) and TEXCOORD_0 (float). Each primitive is one
//   sub-mesh drawn with its own material. A file that asks for an extension (quantised attributes,
//   compression) is refused with the extension's name rather than drawn wrong.
// - Materials are taken by name: the game's own material of that name when it has one (the
//   resolver decides); otherwise a "Lit" material of the file's base colour (alpha blended when the
//   file says BLEND). Colours are linear, as glTF says; vertex colours multiply the material's.
// - glTF is right-handed, the engine left-handed: files are mirrored in z on the way in and out
//   (positions, normals, translations, rotations), so a model looks the same in another tool.
// - Nodes keep their names (gameplay finds parts by name); a node's matrix is split into its pose.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class Object;

struct ModelNode {
    std::string name;
    int parent = -1;  // index into Model::nodes; -1: a top node of the model
    vec3 position{0.0f};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1.0f};
    MeshPtr mesh;  // null: an empty node (a pivot, a point)
    struct MaterialRef {
        std::string name;
        vec4 baseColor{1.0f};
        bool blend = false;
        MaterialPtr own;  // the file's own material, for a name the game does not know (shared by instances)
    };
    std::vector<MaterialRef> materials;  // one per sub-mesh of `mesh`
};

struct Model {
    std::string name;
    std::vector<ModelNode> nodes;  // parents before their children
};
using ModelPtr = std::shared_ptr<const Model>;

// The model of a file, or null with *error the reason (one line, no file name).
ModelPtr ReadModel(const std::string& path, std::string* error = nullptr);
// Writes the model as a binary glTF (.glb); false with *error when it cannot.
bool WriteModel(const Model& model, const std::string& path, std::string* error = nullptr);

// The game's material for a name the file gives (null: none of that name).
using MaterialResolver = std::function<MaterialPtr(const std::string& name)>;
// Makes the model's nodes as children of `parent` (its top nodes directly under it).
void InstantiateModel(const Model& model, Object& parent, const MaterialResolver& materials);
// The model of an object tree: every descendant of `root` becomes a node (root itself is not one),
// each renderer's mesh and materials its mesh and material names. For the tools that write files.
Model ModelOf(Object& root, std::string name);

}  // namespace eng
