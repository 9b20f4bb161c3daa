/*
 * Picks the run mode: the parser's exit code first, then editor, then headless or windowed.
 */
#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    CommandLine c = ParseCommandLine(argc, argv);
    if (c.exitNow) return *c.exitNow;
    if (!c.options.editor.empty()) return RunEditor(c.options);
    return c.options.headless ? RunHeadless(c.options) : RunWindowed(c.options);
}
