/*
 * Turns argv into a CommandLine. Each option is bound to a field of RunOptions, so parsing writes
 * straight into the result, and an option left out keeps the default its field was initialised
 * with. Range checks look at the text of a value before CLI11 converts it, so a refusal can quote
 * what was typed. Parse errors end here as exit codes: a caller looks at exitNow first and runs on
 * the options only when it is empty.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/ScreenshotScene.h"
#include "engine/core/Clock.h"

namespace {
// A number that is at least `min` (or above it, when `strict`) and at most `max`, with a message
// that says which bound the value missed. NaN misses both. The option's own conversion refuses
// what is not of its type after.
CLI::Validator NumberIn(double min, bool strict, double max = std::numeric_limits<double>::max()) {
    std::string name = strict ? "> " : ">= ";
    name += CLI::detail::to_string(min);
    return CLI::Validator(
        [min, strict, max](std::string& text) -> std::string {
            char* end = nullptr;
            double v = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so "12x" leaves end short of the
            // text's end and is refused. Empty text needs its own test: end is then the start,
            // which is also the end.
            if (text.empty() || end != text.c_str() + text.size()) return "'" + text + "' is not a number";
            if (strict ? !(v > min) : !(v >= min))
                return "'" + text + "' must be " + (strict ? "greater than " : "at least ") +
                       CLI::detail::to_string(min);
            // strtod also reads "inf", which clears the lower bound but fails here, since even the
            // default max is finite.
            if (!(v <= max)) return "'" + text + "' must be at most " + CLI::detail::to_string(max);
            return "";
        },
        name);
}
const CLI::Validator kNonNegative = NumberIn(0, false);
const CLI::Validator kPositive = NumberIn(0, true);
// The last second of the calendar the game's time stamps live in (9999-12-31 23:59:59 UTC); a
// clock started later could not stamp its saves.
const CLI::Validator kCalendarSeconds =
    NumberIn(0, false, static_cast<double>(eng::DateTime::kLastTick - eng::DateTime::kUnixEpochTicks) /
                           eng::DateTime::kTicksPerSecond);
}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine c;
    // The options keep references to these fields until the parse, so o has to name c's own
    // member; a copy would take the values and leave c at its defaults.
    RunOptions& o = c.options;
    CLI::App app{"Meadowhive: keep bees, sell honey, open the islands.", "meadowhive"};
    app.add_flag("--headless", o.headless,
                 "Run without a window, at a fixed frame time; the log goes to standard output");
    app.add_flag("--autoplay", o.autoplay, "Let the autoplay bot play");
    // The check refuses negative numbers, so the field's default of -1 is reached only by leaving
    // the option out; 0 is allowed and plays no frame headless.
    app.add_option("--frames", o.frames, "Stop after N frames (headless default 600, windowed: until closed)")
        ->type_name("N")
        ->check(kNonNegative);
    CLI::Option* dt =
        app.add_option("--dt", o.dt,
                       "Fixed frame time in seconds: headless runs always step at one (default 1/60); a "
                       "windowed run given one steps at it instead of real time, so a seeded run repeats")
            ->type_name("S")
            ->check(kPositive);
    // An unsigned option would take "-1" as its largest value without the check.
    app.add_option("--seed", o.seed, "Random seed (0 or absent: from the clock)")
        ->type_name("K")
        ->check(kNonNegative);
    app.add_option("--data-dir", o.dataDir, "Data folder (default: the user's data folder)")->type_name("D");
    app.add_option("--content", o.contentDir, "Designer content to run on (default: the built-in folder)")
        ->type_name("DIR");
    app.add_option("--screenshot", o.screenshot, "Windowed: write a PNG of the last frame here")
        ->type_name("PATH");
    // A value such as 0.5 passes this check and is then refused by the conversion to int.
    app.add_option("--width", o.width, "Window width (headless: the screen laid out for)")->type_name("W")->check(kPositive);
    app.add_option("--height", o.height, "Window height (headless: the screen laid out for)")->type_name("H")->check(kPositive);
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    app.add_flag("--developer", o.developer, "Show the developer panels");
    app.add_option("--utc-start", o.utcStart, "At a fixed frame time (headless, or --dt): the clock's start in Unix seconds (0: now)")
        ->type_name("UNIX_SECONDS")
        ->check(kCalendarSeconds);
    app.add_flag(
        "--check", o.check,
        "Run the world check after every game minute and the screen check after every game second, and "
        "print the state at the start, after every world check and at the end; a failed check ends the run "
        "with exit code 3");
    app.add_flag("--stats", o.stats,
                 "Print one line of frame figures at the end: draw calls, triangles, median and p95 frame, "
                 "peak memory");
    app.add_flag("--capture", o.capture,
                 "Pictures for the shop: hide the advertisement stand-ins and the AD tags");
    app.add_option("--scene", o.scene, "Windowed: play a scripted scene for screenshots")
        ->type_name("NAME")
        ->check(CLI::IsMember(ScreenshotSceneNames()));
    app.add_option("--editor", o.editor,
                   "Open the island editor on content/islands/ISLAND.json (with --frames N and --screenshot, "
                   "a picture of it after N frames)")
        ->type_name("ISLAND");
    // CallForHelp derives from ParseError, so its handler comes first; in the other order --help
    // would be reported as an error and end with 2.
    try {
        app.parse(argc, argv);
        // Asks whether --dt was typed, which is known only after the parse; comparing values would
        // miss a --dt equal to the default.
        o.fixedDt = dt->count() > 0;
    } catch (const CLI::CallForHelp& e) {
        c.exitNow = app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "meadowhive: %s\nRun with --help for the options.\n", e.what());
        c.exitNow = 2;
    }
    return c;
}
