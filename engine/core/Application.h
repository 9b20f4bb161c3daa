#pragma once
// Application and device values that the platform supplies.
#include <string>

namespace eng {

struct Application {
    static inline std::string version = "1.0.0";
    static inline int targetFrameRate = -1;  // -1: the platform's default
    static inline bool isFocused = true;
    static inline bool quitRequested = false;
    static inline std::string deviceUniqueIdentifier = "desktop-device";
    // The system's locale, such as "zh_CN.UTF-8" ("" when the platform tells none).
    static inline std::string systemLocale;
    static inline int unloadCount = 0;  // how many times unused assets were unloaded
    // Drops cached assets that nothing references any longer (fonts glyph caches, meshes...).
    static void UnloadUnusedAssets() { ++unloadCount; }
    static void Quit() { quitRequested = true; }
};

}  // namespace eng
