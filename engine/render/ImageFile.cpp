/*
 * Converts between PNG files, whose rows run top-down, and textures, whose rows run bottom-up.
 * Reading checks the file size and then the header's dimensions before decoding; both directions
 * flip the rows while copying.
 */
#include "engine/render/ImageFile.h"

#include <cstring>
#include <fstream>
#include <vector>

// A private copy of the decoder: other libraries in the program (ImGui's) may carry their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {

TexturePtr ReadPng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> TexturePtr {
        if (error) *error = why;
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("missing");
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // A failed tellg gives -1 and ends here too. The cap of 268435456 bytes also keeps the length
    // within the int that stb_image takes.
    if (length < 0 || length > (1 << 28)) return fail("too large");
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), length);
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so the dimensions are known before any pixels are allocated.
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
        return fail(std::string("not a PNG picture (") + stbi_failure_reason() + ")");
    // Content pictures are small; a header that claims a huge one is refused before anything is made.
    if (w > 4096 || h > 4096) return fail("larger than 4096 pixels a side");
    // The final 4 asks for RGBA whatever the file holds; channels still receives the file's own
    // count.
    unsigned char* px = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!px) return fail(std::string("not a PNG picture (") + stbi_failure_reason() + ")");
    auto texture = Texture::Create(w, h);
    std::vector<uint8_t>& rgba = texture->pixelsForWriting();
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 3, file row 0 goes to texture row 2 and row 1 stays in place.
    for (int y = 0; y < h; ++y)  // the file's first row is the top one
        std::memcpy(rgba.data() + static_cast<size_t>(h - 1 - y) * row, px + static_cast<size_t>(y) * row, row);
    stbi_image_free(px);
    texture->Apply();
    return texture;
}

bool WritePng(const Texture& texture, const std::string& path) {
    const int w = texture.width(), h = texture.height();
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> topDown(texture.pixels().size());
    for (int y = 0; y < h; ++y)
        std::memcpy(topDown.data() + static_cast<size_t>(y) * row,
                    texture.pixels().data() + static_cast<size_t>(h - 1 - y) * row, row);
    // The last argument is the bytes per row; rows are packed without padding.
    return stbi_write_png(path.c_str(), w, h, 4, topDown.data(), static_cast<int>(row)) != 0;
}

}  // namespace eng
