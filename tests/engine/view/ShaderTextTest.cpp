// The view's shaders must stay inside OpenGL ES 3.0 (the Android build uses them as they are).
// Checked with the reference compiler (glslang-tools) when it is installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/view/Shader.h"

using namespace eng::view;

TEST(ShaderText, EveryShaderCompilesAsGlslEs300) {
    // The shell's exit status tells whether the compiler is on the PATH; a machine without it
    // skips the test instead of failing.
    if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "glslangValidator not installed (package glslang-tools)";
    // The process id keeps test runs going on at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("mh-shaders-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // GLSL wants #version ahead of everything else, so this goes in front of the stage define and
    // the shader text. ES gives fragment shaders no default precision for float, nor any stage one
    // for sampler2DShadow.
    const std::string es = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
    struct {
        const char* name;
        std::string text;
    } all[] = {
        {"lit", shaders::Lit()},     {"depth", shaders::Depth()},     {"sea", shaders::Sea()},
        {"honey", shaders::Honey()}, {"outline", shaders::Outline()}, {"particle", shaders::Particle()},
        {"ui", shaders::Ui()}};
    for (auto& s : all)
        for (const char* stage : {"vert", "frag"}) {
            // glslangValidator picks the stage from the .vert or .frag extension.
            auto file = dir / (std::string(s.name) + "." + stage);
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before the compiler reads it.
            std::ofstream(file) << es
                                << (std::string(stage) == "vert" ? "#define VERTEX\n" : "#define FRAGMENT\n")
                                << s.text;
            std::string cmd = "glslangValidator " + file.string() + " > " + file.string() + ".log 2>&1";
            EXPECT_EQ(std::system(cmd.c_str()), 0) << s.name << " " << stage << ": see " << file << ".log";
        }
    // After a failure the folder stays, since the message points to a log in it.
    if (!HasFailure()) std::filesystem::remove_all(dir);
}
