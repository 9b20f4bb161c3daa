#pragma once
// OpenGL entry points for the view. Mesa's libGL exports every core function up to 4.x, so the
// desktop's prototypes come straight from its headers (no loader). Everything the view calls stays
// inside what OpenGL ES 3.0 also has, so the browser build (WebGL2) and the Android build use
// <GLES3/gl3.h> instead; kGles tells the shaders and the context which of the two they talk to.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
namespace eng::view {
inline constexpr bool kGles = true;
}
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
namespace eng::view {
inline constexpr bool kGles = false;
}
#endif
