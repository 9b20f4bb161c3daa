#pragma once
// OpenGL entry points for the desktop view. Mesa's libGL exports every core function up to 4.x,
// so the prototypes come straight from its headers (no loader). Everything the view calls stays
// inside what OpenGL ES 3.0 also has, so the Android build can swap this header for <GLES3/gl3.h>.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
