#pragma once
// A linked GL program built from one source text holding both stages. The text starts after the
// version line: Shader adds "#version 330 core" on the desktop or "#version 300 es" with default
// precisions for OpenGL ES, then "#define VERTEX" or "#define FRAGMENT" for each stage.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/view/Gl.h"

namespace eng::view {

class Shader {
  public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // False (with the compiler's message in the log) when a stage does not compile or link.
    bool Build(const std::string& name, const std::string& source, bool gles = false);
    void Use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }
    GLint Loc(const char* uniform);

    void Set(const char* u, float v) { glUniform1f(Loc(u), v); }
    void Set(const char* u, int v) { glUniform1i(Loc(u), v); }
    void Set(const char* u, vec2 v) { glUniform2f(Loc(u), v.x, v.y); }
    void Set(const char* u, vec3 v) { glUniform3f(Loc(u), v.x, v.y, v.z); }
    void Set(const char* u, vec4 v) { glUniform4f(Loc(u), v.x, v.y, v.z, v.w); }
    void Set(const char* u, const mat4& m) { glUniformMatrix4fv(Loc(u), 1, GL_FALSE, &m[0][0]); }

  private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

// The shader texts of the view (Shaders.cpp). Mesh attributes: 0 position, 1 normal, 2 colour,
// 3 uv, 4 smoothed normal; per instance: 5-8 model matrix columns, 9 colour, 10 extra values.
namespace shaders {
std::string Lit();       // instanced lit and unlit meshes, shadows, fog
std::string Depth();     // instanced shadow casters
std::string Sea();       // shore-distance gradient with foam
std::string Honey();     // liquid fill
std::string Outline();   // inverted hull outline
std::string Particle();  // camera-facing sprites
std::string Ui();        // panels, images, glyphs
}  // namespace shaders

}  // namespace eng::view
