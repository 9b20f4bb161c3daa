/*
 * Converts between glTF files, an in-memory Model and live objects. ReadModel parses a file and
 * walks its scene through ReadNode, which calls ReadMesh for each mesh on first use;
 * InstantiateModel then turns the nodes into objects. ModelOf goes the other way from an object's
 * children, and WriteModel saves the result. Node lists keep parents before children throughout,
 * since both InstantiateModel and WriteModel look parents up by index. Both directions mirror z
 * and swap two corners of each triangle.
 */
#include "engine/render/ModelFile.h"

// As engine/render/TinyGltf.cpp compiles it: no image codecs (every file that includes it agrees).
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/gtx/matrix_decompose.hpp>

#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshPool.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
namespace {

// glTF is right-handed, the engine left-handed: a mirror in z between the two.
vec3 Mirror(vec3 v) {
    // The mirror undoes itself, so reading and writing share it.
    return {v.x, v.y, -v.z};
}
quat Mirror(quat q) {
    // A turn about z moves x towards y, which the mirror leaves alone, so z and w stay. A turn
    // about x moves y towards z, which becomes y towards -z, so the sense reverses; the same holds
    // for y.
    return quat(q.w, -q.x, -q.y, q.z);
}

// The elements of one accessor as floats (normalised integers scaled to 0..1), `width` per element;
// false when the accessor is not of that width or not readable.
bool Floats(const tinygltf::Model& m, int index, int width, std::vector<float>& out, std::string& error) {
    // The comma operator sets the error text first and then returns false; the readers below use
    // the same form.
    if (index < 0 || index >= int(m.accessors.size())) return error = "an accessor that is not there", false;
    const tinygltf::Accessor& a = m.accessors[size_t(index)];
    int components = tinygltf::GetNumComponentsInType(uint32_t(a.type));
    if (components != width) return error = "an attribute of " + std::to_string(components) + " components", false;
    if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size())) return error = "an accessor without data", false;
    const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || v.buffer >= int(m.buffers.size())) return error = "a view of no buffer", false;
    const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
    if (size <= 0) return error = "an unknown component type", false;
    // Each element takes a byte at least, so a count beyond the buffer's size is a lie (and would
    // overflow the sums below).
    if (a.count > data.size() || v.byteStride > 1024 || v.byteOffset > data.size() || a.byteOffset > data.size())
        return error = "an accessor that runs past its buffer", false;
    // A stride of zero means tightly packed elements: three floats take 12 bytes.
    size_t stride = v.byteStride ? v.byteStride : size_t(size * width);
    size_t start = v.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three vec3 of floats at stride
    // 16 end at 16 * 2 + 12 = 44 bytes, not 48. The end must lie inside both the buffer and the
    // view. The check on count keeps count - 1 from wrapping at zero.
    if (a.count > 0 && (start + stride * (a.count - 1) + size_t(size * width) > data.size() ||
                        start + stride * (a.count - 1) + size_t(size * width) > v.byteOffset + v.byteLength))
        return error = "an accessor that runs past its buffer", false;
    out.resize(a.count * size_t(width));
    for (size_t i = 0; i < a.count; ++i)
        for (int c = 0; c < width; ++c) {
            const unsigned char* p = data.data() + start + stride * i + size_t(size * c);
            float f = 0;
            switch (a.componentType) {
                // Copying the bytes avoids reading a float through a pointer that may not be
                // aligned for one.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&f, p, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: f = *p / 255.0f; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, p, 2);
                    f = s / 65535.0f;
                    break;
                }
                default: return error = "an attribute that is neither float nor normalised", false;
            }
            // One NaN or infinity refuses the attribute, and with it the whole model, before it
            // can spread into bounds or normals.
            if (!std::isfinite(f)) return error = "a number that is not finite", false;
            out[i * size_t(width) + size_t(c)] = f;
        }
    return true;
}

bool Indices(const tinygltf::Model& m, int index, size_t vertices, std::vector<uint32_t>& out, std::string& error) {
    // The index is used unchecked, so the caller must have tested it against the accessor list, as
    // ReadMesh does.
    const tinygltf::Accessor& a = m.accessors[size_t(index)];
    if (a.type != TINYGLTF_TYPE_SCALAR || a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size()))
        return error = "indices that are not a list of numbers", false;
    const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || v.buffer >= int(m.buffers.size())) return error = "a view of no buffer", false;
    const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
    size_t start = v.byteOffset + a.byteOffset;
    if (size <= 0 || a.count > data.size() || v.byteOffset > data.size() || a.byteOffset > data.size() || start + a.count * size_t(size) > data.size())
        return error = "indices past their buffer", false;
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + i * size_t(size);
        uint32_t x = 0;
        if (size == 1) x = *p;
        else if (size == 2) { uint16_t s; std::memcpy(&s, p, 2); x = s; }
        else std::memcpy(&x, p, 4);
        // The limit is the vertex count of this primitive alone, because the values still count
        // from its first vertex; ReadMesh adds the offset afterwards.
        if (x >= vertices) return error = "an index past the vertices", false;
        out.push_back(x);
    }
    return true;
}

// One glTF mesh as one engine mesh: the primitives' vertices one after another, each primitive a
// sub-mesh.
MeshPtr ReadMesh(const tinygltf::Model& m, const tinygltf::Mesh& gm, std::vector<ModelNode::MaterialRef>& mats,
                 std::string& error) {
    Mesh mesh(gm.name);
    bool unlit = false;  // a primitive without normals: the mesh gets its faces' own
    for (const tinygltf::Primitive& p : gm.primitives) {
        // -1 is the loader's value for a mode that was not set, and glTF's default mode is
        // triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return error = "a primitive that is not triangles", nullptr;
        // Gives the accessor index of a named attribute, or -1 when the primitive lacks it.
        auto at = [&](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        if (at("POSITION") < 0) return error = "a primitive without POSITION", nullptr;
        std::vector<float> pos, nrm, col, uv;
        if (!Floats(m, at("POSITION"), 3, pos, error)) return nullptr;
        // The file numbers vertices from 0 in each primitive, so base shifts them past those
        // already added. After a first primitive of 24 vertices, index 0 of the second becomes 24.
        size_t n = pos.size() / 3, base = mesh.positions.size();
        if (at("NORMAL") >= 0 && !Floats(m, at("NORMAL"), 3, nrm, error)) return nullptr;
        // One primitive without normals is enough to set this for the mesh, and the recomputation
        // at the end then replaces the normals of all its primitives.
        unlit = unlit || nrm.empty();
        if (at("COLOR_0") >= 0) {
            int w = tinygltf::GetNumComponentsInType(uint32_t(m.accessors[size_t(at("COLOR_0"))].type));
            if ((w != 3 && w != 4) || !Floats(m, at("COLOR_0"), w, col, error)) return error = "COLOR_0: " + error, nullptr;
            // RGB colours are widened to RGBA with alpha 1, so the code below can count on four
            // floats per vertex.
            if (w == 3) {
                std::vector<float> rgba;
                for (size_t i = 0; i < n; ++i) rgba.insert(rgba.end(), {col[3 * i], col[3 * i + 1], col[3 * i + 2], 1.0f});
                col = rgba;
            }
        }
        if (at("TEXCOORD_0") >= 0 && !Floats(m, at("TEXCOORD_0"), 2, uv, error)) return nullptr;
        // The loop below reads every list that is present with the same i, so a shorter one would
        // be read past its end.
        if ((!nrm.empty() && nrm.size() / 3 != n) || (!col.empty() && col.size() / 4 != n) || (!uv.empty() && uv.size() / 2 != n))
            return error = "attributes of different lengths", nullptr;
        // Attributes one sub-mesh has and another has not are filled with the defaults.
        for (size_t i = 0; i < n; ++i) {
            mesh.positions.push_back(Mirror(vec3(pos[3 * i], pos[3 * i + 1], pos[3 * i + 2])));
            mesh.normals.push_back(nrm.empty() ? vec3(0, 1, 0) : Mirror(vec3(nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2])));
            mesh.colors.push_back(col.empty() ? vec4(1.0f) : vec4(col[4 * i], col[4 * i + 1], col[4 * i + 2], col[4 * i + 3]));
            mesh.uvs.push_back(uv.empty() ? vec2(0.0f) : vec2(uv[2 * i], uv[2 * i + 1]));
        }
        SubMesh sub;
        sub.indexStart = uint32_t(mesh.indices.size());
        std::vector<uint32_t> idx;
        // Without an index list the vertices are taken in their order, three to a triangle.
        if (p.indices >= 0) {
            if (p.indices >= int(m.accessors.size()) || !Indices(m, p.indices, n, idx, error)) return nullptr;
        } else {
            for (uint32_t i = 0; i < n; ++i) idx.push_back(i);
        }
        // The corner swap below reads idx[t + 2], which stays inside the list only for whole
        // triangles.
        if (idx.size() % 3) return error = "a triangle list whose length is not a multiple of 3", nullptr;
        // The mirror turns the file's counter-clockwise fronts into the engine's clockwise ones only
        // with the corners in the other order.
        for (size_t t = 0; t < idx.size(); t += 3)
            for (size_t k : {0, 2, 1}) mesh.indices.push_back(uint32_t(base) + idx[t + k]);
        sub.indexCount = uint32_t(idx.size());
        mesh.subMeshes.push_back(sub);
        ModelNode::MaterialRef ref;
        if (p.material >= 0 && p.material < int(m.materials.size())) {
            const tinygltf::Material& gmat = m.materials[size_t(p.material)];
            ref.name = gmat.name;
            const auto& f = gmat.pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) ref.baseColor = vec4(float(f[0]), float(f[1]), float(f[2]), float(f[3]));
            ref.blend = gmat.alphaMode == "BLEND";
        }
        // This is the material InstantiateModel falls back on when the resolver offers none. It is
        // made once per primitive, so the objects that fall back on it share it.
        ref.own = Material::Create("Lit", ref.baseColor);
        ref.own->name = ref.name;
        ref.own->transparent = ref.blend;
        mats.push_back(ref);
    }
    // An empty list already means one sub-mesh over every index. Using that form lets the mesh
    // match an equal pooled one that was built without a list.
    if (mesh.subMeshes.size() == 1) mesh.subMeshes.clear();
    if (unlit) mesh.RecalculateFlatNormals();
    // Sharing comes last because the pool files a mesh under its content at that moment. The
    // result may be an older mesh with the same name and content, so it must not be edited in
    // place.
    return MeshPool::Share(std::make_shared<Mesh>(std::move(mesh)));
}

void ReadNode(const tinygltf::Model& m, int index, int parent, std::vector<MeshPtr>& meshes,
              std::vector<std::vector<ModelNode::MaterialRef>>& mats, Model& out, int depth, std::string& error) {
    // After a failure the remaining siblings and top nodes return here at once, which keeps the
    // first error text.
    if (!error.empty()) return;
    // The depth limit is what ends a loop: a node that lists itself as a child is refused at depth
    // 65. A genuine tree nested that deep is refused too.
    if (index < 0 || index >= int(m.nodes.size()) || depth > 64) {
        error = "a node tree that points at nodes that are not there or loops";
        return;
    }
    const tinygltf::Node& g = m.nodes[size_t(index)];
    ModelNode node;
    node.name = g.name;
    node.parent = parent;
    if (g.matrix.size() == 16) {
        mat4 mm;
        // glTF stores matrices column by column and glm indexes the column first, so element 12
        // lands in mm[3][0], the x of the translation.
        for (int i = 0; i < 16; ++i) mm[i / 4][i % 4] = float(g.matrix[size_t(i)]);
        vec3 skew;
        vec4 persp;
        // A node holds only position, rotation and scale, so any skew or perspective in the matrix
        // is dropped.
        glm::decompose(mm, node.scale, node.rotation, node.position, skew, persp);
    } else {
        if (g.translation.size() == 3) node.position = vec3(g.translation[0], g.translation[1], g.translation[2]);
        // glTF lists a quaternion as x, y, z, w, while this constructor takes w first.
        if (g.rotation.size() == 4) node.rotation = quat(float(g.rotation[3]), float(g.rotation[0]), float(g.rotation[1]), float(g.rotation[2]));
        if (g.scale.size() == 3) node.scale = vec3(g.scale[0], g.scale[1], g.scale[2]);
    }
    // Scale needs no mirroring: a factor along z is the same whichever way z points.
    node.position = Mirror(node.position);
    node.rotation = Mirror(node.rotation);
    if (g.mesh >= 0) {
        if (g.mesh >= int(m.meshes.size())) {
            error = "a node of a mesh that is not there";
            return;
        }
        // meshes and mats are parallel caches, one slot per mesh in the file, filled on first use.
        // Nodes that show the same mesh share one asset, and a mesh no visited node uses is never
        // read.
        if (!meshes[size_t(g.mesh)]) {
            meshes[size_t(g.mesh)] = ReadMesh(m, m.meshes[size_t(g.mesh)], mats[size_t(g.mesh)], error);
            if (!meshes[size_t(g.mesh)]) {
                error = "mesh " + std::to_string(g.mesh) + ": " + error;
                return;
            }
        }
        node.mesh = meshes[size_t(g.mesh)];
        node.materials = mats[size_t(g.mesh)];
    }
    // The node is appended before its children are visited, so a parent's index is lower than
    // theirs.
    out.nodes.push_back(std::move(node));
    int self = int(out.nodes.size()) - 1;
    for (int child : g.children) ReadNode(m, child, self, meshes, mats, out, depth + 1, error);
}

}  // namespace

ModelPtr ReadModel(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> ModelPtr {
        if (error) *error = why;
        return nullptr;
    };
    // Tested first so that a file that cannot be opened is reported as missing and not as a parse
    // failure.
    if (!std::ifstream(path)) return fail("missing");
    tinygltf::TinyGLTF loader;
    // Pictures inside a model are not read: materials come by name (a texture is the material's).
    loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*,
                             int, void*) { return true; },
                          nullptr);
    tinygltf::Model g;
    std::string err, warn;
    // Only the ending of the path chooses the parser. For a path under four characters size() - 4
    // would wrap round and compare would throw, hence the length test.
    bool binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    bool ok = binary ? loader.LoadBinaryFromFile(&g, &err, &warn, path) : loader.LoadASCIIFromFile(&g, &err, &warn, path);
    if (!ok) {
        // Line breaks become spaces and the trailing ones go, so the reason fits on one line.
        for (char& c : err)
            if (c == '\n' || c == '\r') c = ' ';
        while (!err.empty() && err.back() == ' ') err.pop_back();
        return fail(err.empty() ? "not a glTF file" : "not a glTF file the game reads: " + err);
    }
    // The loop returns on its first pass, naming the first required extension. Extensions the file
    // merely uses do not stop the load.
    for (const std::string& ext : g.extensionsRequired) return fail("needs the glTF extension " + ext + ", which the game does not read");
    // A file that names no default scene gives a negative value here, and its first scene is
    // taken.
    int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
    if (scene >= int(g.scenes.size())) return fail("no scene");
    auto model = std::make_shared<Model>();
    std::vector<MeshPtr> meshes(g.meshes.size());
    std::vector<std::vector<ModelNode::MaterialRef>> mats(g.meshes.size());
    std::string why;
    for (int top : g.scenes[size_t(scene)].nodes) ReadNode(g, top, -1, meshes, mats, *model, 0, why);
    // Nodes read before a failure are discarded with the model, so the caller gets a whole model
    // or null.
    if (!why.empty()) return fail(why);
    return model;
}

void InstantiateModel(const Model& model, Object& parent, const MaterialResolver& materials) {
    std::vector<Object*> made;
    made.reserve(model.nodes.size());
    for (const ModelNode& n : model.nodes) {
        // This works because a parent comes earlier in the list, so its object has already been
        // made. Top nodes, with parent -1, hang under the given object.
        Transform* holder = n.parent >= 0 ? &made[size_t(n.parent)]->transform : &parent.transform;
        Object& o = CreateObject(n.name, holder);
        o.transform.localPosition = n.position;
        o.transform.localRotation = n.rotation;
        o.transform.localScale = n.scale;
        if (n.mesh) {
            std::vector<MaterialPtr> list;
            for (const ModelNode::MaterialRef& ref : n.materials) {
                // The resolver may be empty, and an unnamed material is not looked up. In those
                // cases, or when the resolver returns null, the file's own material is used.
                MaterialPtr m = ref.name.empty() || !materials ? nullptr : materials(ref.name);
                list.push_back(m ? std::move(m) : ref.own);
            }
            auto& r = o.AddComponent<MeshRenderer>(n.mesh, list.empty() ? nullptr : list[0]);
            // The constructor took only the first material; this sets the full list, one entry per
            // sub-mesh.
            r.SetSharedMaterials(std::move(list));
        }
        made.push_back(&o);
    }
}

namespace {

// Appends the bytes of `values` to the buffer as one view and one accessor; its index.
template <typename T>
int Accessor(tinygltf::Model& m, const std::vector<T>& values, int type, int component, int target) {
    // The padding has to come before the offset is taken, because glTF wants each accessor aligned
    // to its component size. A buffer of 10 bytes would grow to 12 before floats are added.
    std::vector<unsigned char>& data = m.buffers[0].data;
    while (data.size() % 4) data.push_back(0);
    tinygltf::BufferView v;
    v.buffer = 0;
    v.byteOffset = data.size();
    // Elements are packed without gaps, so the view's stride is left unset: two vec3 positions
    // take 24 bytes.
    v.byteLength = values.size() * sizeof(T);
    v.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + v.byteLength);
    m.bufferViews.push_back(v);
    tinygltf::Accessor a;
    a.bufferView = int(m.bufferViews.size()) - 1;
    a.componentType = component;
    a.type = type;
    a.count = values.size();  // T is one whole element (a vec3, an index)
    m.accessors.push_back(a);
    return int(m.accessors.size()) - 1;
}

}  // namespace

bool WriteModel(const Model& model, const std::string& path, std::string* error) {
    tinygltf::Model g;
    g.asset.version = "2.0";
    g.asset.generator = "meadowhive";
    g.buffers.resize(1);
    // Meshes are keyed by address, so nodes that show the same asset refer to one written mesh.
    std::map<const Mesh*, int> meshIndex;
    std::map<std::tuple<std::string, float, float, float, float, bool>, int> materialIndex;
    auto material = [&](const ModelNode::MaterialRef& ref) {
        // The key holds every property that varies between written materials, so two references
        // with one name but different colours stay two materials.
        auto key = std::make_tuple(ref.name, ref.baseColor.r, ref.baseColor.g, ref.baseColor.b, ref.baseColor.a, ref.blend);
        auto it = materialIndex.find(key);
        if (it != materialIndex.end()) return it->second;
        tinygltf::Material gm;
        gm.name = ref.name;
        gm.pbrMetallicRoughness.baseColorFactor = {ref.baseColor.r, ref.baseColor.g, ref.baseColor.b, ref.baseColor.a};
        gm.pbrMetallicRoughness.metallicFactor = 0;
        if (ref.blend) gm.alphaMode = "BLEND";
        g.materials.push_back(gm);
        // The material has already been appended, so its index is the size less one.
        return materialIndex[key] = int(g.materials.size()) - 1;
    };
    for (const ModelNode& n : model.nodes) {
        tinygltf::Node gn;
        gn.name = n.name;
        vec3 p = Mirror(n.position);
        quat q = Mirror(n.rotation);
        // Values equal to glTF's defaults are left out. Mirroring turns a z of 0 into -0, which
        // still compares equal, so an unmoved node writes no translation.
        if (p != vec3(0.0f)) gn.translation = {p.x, p.y, p.z};
        if (q != quat(1, 0, 0, 0)) gn.rotation = {q.x, q.y, q.z, q.w};
        if (n.scale != vec3(1.0f)) gn.scale = {n.scale.x, n.scale.y, n.scale.z};
        if (n.mesh) {
            auto it = meshIndex.find(n.mesh.get());
            if (it == meshIndex.end()) {
                const Mesh& mesh = *n.mesh;
                std::vector<vec3> pos, nrm;
                for (vec3 v : mesh.positions) pos.push_back(Mirror(v));
                for (vec3 v : mesh.normals) nrm.push_back(Mirror(v));
                tinygltf::Mesh gm;
                gm.name = mesh.name;
                int ap = Accessor(g, pos, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
                if (!pos.empty()) {
                    Bounds b = mesh.bounds();
                    // glTF requires the range of POSITION. Mirroring swaps the ends in z: a box
                    // from 1 to 3 gives lo.z = -1 and hi.z = -3, so min and max put them back in
                    // order as -3 and -1.
                    vec3 lo = Mirror(b.min), hi = Mirror(b.max);
                    g.accessors[size_t(ap)].minValues = {lo.x, lo.y, std::min(lo.z, hi.z)};
                    g.accessors[size_t(ap)].maxValues = {hi.x, hi.y, std::max(lo.z, hi.z)};
                }
                // A list without exactly one entry per position is left out as a whole. On
                // reading, ReadMesh computes absent normals and fills absent colours with white
                // and uvs with zero.
                int an = nrm.size() == pos.size() && !nrm.empty()
                             ? Accessor(g, nrm, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER)
                             : -1;
                int ac = mesh.colors.size() == pos.size() && !pos.empty()
                             ? Accessor(g, mesh.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER)
                             : -1;
                int au = mesh.uvs.size() == pos.size() && !pos.empty()
                             ? Accessor(g, mesh.uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER)
                             : -1;
                // The primitives all refer to the same vertex accessors and differ only in indices
                // and material, so the indices need no offset here.
                for (int s = 0; s < mesh.subMeshCount(); ++s) {
                    SubMesh sub = mesh.subMesh(s);
                    std::vector<uint32_t> idx;  // corners in the file's order (see ReadMesh)
                    // Only whole triangles are written: a range of 7 indices gives two triangles
                    // and drops the last index.
                    for (uint32_t t = sub.indexStart; t + 2 < sub.indexStart + sub.indexCount; t += 3)
                        for (uint32_t k : {0u, 2u, 1u}) idx.push_back(mesh.indices[t + k]);
                    tinygltf::Primitive prim;
                    prim.mode = TINYGLTF_MODE_TRIANGLES;
                    prim.attributes["POSITION"] = ap;
                    if (an >= 0) prim.attributes["NORMAL"] = an;
                    if (ac >= 0) prim.attributes["COLOR_0"] = ac;
                    if (au >= 0) prim.attributes["TEXCOORD_0"] = au;
                    prim.indices = Accessor(g, idx, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                            TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
                    // A sub-mesh beyond the node's material list gets a default reference, so that
                    // each primitive still names a material.
                    prim.material = material(size_t(s) < n.materials.size() ? n.materials[size_t(s)] : ModelNode::MaterialRef{});
                    gm.primitives.push_back(prim);
                }
                g.meshes.push_back(gm);
                it = meshIndex.emplace(n.mesh.get(), int(g.meshes.size()) - 1).first;
            }
            gn.mesh = it->second;
        }
        g.nodes.push_back(gn);
        int self = int(g.nodes.size()) - 1;
        // One file node is written per model node, so the indices of both lists agree and n.parent
        // can be used as it is. The parent must already have been written.
        if (n.parent >= 0) g.nodes[size_t(n.parent)].children.push_back(self);
    }
    g.scenes.resize(1);
    g.scenes[0].name = model.name;
    // Nodes with a parent are reached through its children, so the scene lists only the top ones.
    for (size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent < 0) g.scenes[0].nodes.push_back(int(i));
    g.defaultScene = 0;
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn pretty printing off and choose the binary form.
    // That form does not depend on the path, whereas ReadModel expects binary only from a path
    // ending in ".glb".
    if (!writer.WriteGltfSceneToFile(&g, path, true, true, false, true)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

Model ModelOf(Object& root, std::string name) {
    Model model;
    model.name = std::move(name);
    // Depth first, so every parent is written before its children.
    std::function<void(Transform&, int)> walk = [&](Transform& t, int parent) {
        // The root itself is not recorded: its children become the top nodes, just as
        // InstantiateModel places top nodes under the parent it is given.
        for (Transform* child : t.children()) {
            Object& o = child->object();
            ModelNode n;
            n.name = o.name;
            n.parent = parent;
            n.position = child->localPosition;
            n.rotation = child->localRotation;
            n.scale = child->localScale;
            if (auto* r = o.GetComponent<MeshRenderer>(); r && r->mesh) {
                n.mesh = r->mesh;
                // One reference is added per sub-mesh even where the renderer has no material,
                // which keeps the list in step with the sub-meshes. Reading sharedMaterials()
                // makes no private copies, as materials() would.
                for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
                    ModelNode::MaterialRef ref;
                    MaterialPtr m = size_t(s) < r->sharedMaterials().size() ? r->sharedMaterials()[size_t(s)] : nullptr;
                    if (m) {
                        ref.name = m->name;
                        ref.baseColor = m->color();
                        // Only the explicit flag is stored here. A material blended because of its
                        // alpha keeps that alpha in baseColor, from which isTransparent() finds it
                        // again after reading.
                        ref.blend = m->transparent;
                    }
                    n.materials.push_back(ref);
                }
            }
            model.nodes.push_back(std::move(n));
            // The node has just been appended, so the last index is the parent for its children.
            walk(*child, int(model.nodes.size()) - 1);
        }
    };
    walk(root.transform, -1);
    return model;
}

}  // namespace eng
