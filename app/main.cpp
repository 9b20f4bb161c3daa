#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Runner.h"
#include "engine/core/Log.h"

namespace {
void Usage() {
    std::printf(
        "meadowhive [--headless] [--autoplay] [--frames N] [--dt S] [--seed K] [--data-dir D]\n"
        "           [--screenshot PATH] [--width W --height H] [--fullscreen] [--developer]\n"
        "           [--utc-start UNIX_SECONDS]\n"
        "           [--stats]\n");
}
}  // namespace

int main(int argc, char** argv) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--frames") o.frames = std::atoi(next());
        else if (a == "--dt") o.dt = std::strtof(next(), nullptr);
        else if (a == "--seed") o.seed = std::strtoull(next(), nullptr, 10);
        else if (a == "--data-dir") o.dataDir = next();
        else if (a == "--screenshot") o.screenshot = next();
        else if (a == "--width") o.width = std::atoi(next());
        else if (a == "--height") o.height = std::atoi(next());
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--developer") o.developer = true;
        else if (a == "--utc-start") o.utcStart = std::strtod(next(), nullptr);
        else if (a == "--stats") o.stats = true;
        else if (a == "--help" || a == "-h") { Usage(); return 0; }
        else { std::fprintf(stderr, "unknown option %s\n", a.c_str()); Usage(); return 2; }
    }
    if (o.dt <= 0) o.dt = 1.0f / 60.0f;
    return o.headless ? RunHeadless(o) : RunWindowed(o);
}
