#pragma once
// The error lines of a run of the real program: every line the game's log marked as an error
// ("ERROR: " at the start of a line), less those a test expects. A run that plays the game passes
// only when its log holds no error it did not ask for, as the browser test's console does.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> UnexpectedErrorLines(const std::string& output,
                                                     const std::vector<std::regex>& expected = {}) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ERROR: ", 0) != 0) continue;
        bool wanted = false;
        for (const std::regex& re : expected) wanted = wanted || std::regex_search(line, re);
        if (!wanted) found.push_back(line);
    }
    return found;
}

// The lines, one a line, for a failure message.
inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}
