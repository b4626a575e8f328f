// Prints the table of window cases (tests/windows/window_cases.h) as JSON, for
// the window tests in the browser, which are written in Python: the same rows
// as the desktop's, from the one table.
#include <cstdio>
#include <string>

#include "window_cases.h"

namespace {

// A JSON string; the table's texts are UTF-8 and hold no control characters.
std::string Quoted(const char* text)
{
    std::string quoted = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\')
            quoted += '\\';
        quoted += *c;
    }
    return quoted + "\"";
}

const char* Separator(std::size_t i) { return i ? ", " : ""; }

}  // namespace

int main()
{
    std::printf("{\"CalculatorKeysCases\": [");
    for (std::size_t i = 0; i < CalculatorKeysCases.size(); ++i) {
        const CalculatorKeysCase& c = CalculatorKeysCases[i];
        std::printf("%s{\"what\": %s, \"steps\": [", Separator(i), Quoted(c.what).c_str());
        for (std::size_t j = 0; j < c.steps.size(); ++j)
            std::printf("%s[%s, %s]", Separator(j), Quoted(c.steps[j].first).c_str(),
                        Quoted(c.steps[j].second).c_str());
        std::printf("]}");
    }
    std::printf(
        "],\n\"MenuClick\": {\"x\": %d, \"y\": %d},\n\"GameClient\": {\"width\": %d, \"height\": %d},\n"
        "\"WinCases\": [",
        MenuClickX, MenuClickY, GameClientWidth, GameClientHeight);
    for (std::size_t i = 0; i < WinCases.size(); ++i) {
        std::printf("%s{\"moves\": [", Separator(i));
        for (std::size_t j = 0; j < WinCases[i].moves.size(); ++j)
            std::printf("%s%d", Separator(j), WinCases[i].moves[j]);
        std::printf("], \"shown\": %s}", Quoted(WinCases[i].shown).c_str());
    }
    std::printf("],\n\"ReleaseCases\": [");
    for (std::size_t i = 0; i < ReleaseCases.size(); ++i) {
        const ReleaseCase& c = ReleaseCases[i];
        std::printf("%s{\"where\": %s, \"x\": %d, \"y\": %d, \"plays\": %s}", Separator(i), Quoted(c.where).c_str(),
                    c.x, c.y, c.plays ? "true" : "false");
    }
    std::printf("]}\n");
}
