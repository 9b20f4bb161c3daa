/*
 * Compiles and links the two stages of a shader into one GL program and finds its uniforms by
 * name. Build swaps in the new program only after a successful link, so a failed rebuild leaves
 * the former one working. A GL context must be current for all of this, the destructor included.
 * The Set overloads write to the program in use, so Use comes before them.
 */
#include "engine/view/Shader.h"

#include <vector>

#include "engine/core/Log.h"

namespace eng::view {
namespace {
GLuint Compile(GLenum stage, const std::string& text, const std::string& name) {
    GLuint s = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The extra zeroed char keeps the text terminated even when the driver reports a log
        // length of 0.
        std::vector<char> log(size_t(len) + 1);
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

bool Shader::Build(const std::string& name, const std::string& source, bool gles) {
    std::string head = gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                            : "#version 330 core\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, head + "#define VERTEX\n" + source, name);
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n" + source, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks attached shaders for deletion; they go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {0};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("shader " + name + " does not link: " + log);
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = p;
    // Locations belong to one linked program, so those of the replaced one must not survive.
    locations_.clear();
    return true;
}

GLint Shader::Loc(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint l = glGetUniformLocation(program_, uniform);
    // A missing uniform is cached too, as -1, which glUniform calls silently ignore.
    locations_.emplace(uniform, l);
    return l;
}

}  // namespace eng::view
