// The browser build has no shared libtinygltf: its code is compiled here from Debian's header. Models
// carry no pictures the game reads (materials come by name), so the image codecs stay out.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
