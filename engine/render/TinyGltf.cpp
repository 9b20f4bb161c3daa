// tinygltf's code, compiled here from Debian's header (libtinygltf-dev) for every build: the browser
// has no shared library of it, and on the desktop the program keeps only what it calls instead of
// mapping the whole library with its own copies of the JSON and image code. Models carry no pictures
// the game reads (materials come by name), so the image codecs stay out.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
