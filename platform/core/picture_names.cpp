// What a screen reader reads for a picture that answers a click: its place
// on the board and what it shows, in Polish (Windows-1250).
#include <iterator>
#include <set>
#include <string>

#include "vcl_core.h"

namespace {

// What a picture shows, by its file's name without folder and extension.
const char* Shows(const std::string& stem)
{
    static const struct {
        const char* stem;
        const char* shows;
    } known[] = {
        {"nic", "puste"},
        {"o", "k\xF3\xB3ko"},  // kółko
        {"x", "krzy\xBFyk"},   // krzyżyk
    };
    for (const auto& k : known)
        if (stem == k.stem)
            return k.shows;
    return nullptr;
}

std::string Stem(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

// The place (from 1) of a value among the distinct values.
int Rank(const std::set<int>& values, int value)
{
    return static_cast<int>(std::distance(values.begin(), values.find(value))) + 1;
}

}  // namespace

namespace vcl_internal {

AnsiString PictureName(Box place, const std::vector<Box>& cells, const AnsiString& file)
{
    std::set<int> tops{place.y}, lefts{place.x};
    for (const Box& c : cells) {
        tops.insert(c.y);
        lefts.insert(c.x);
    }
    const std::string stem = Stem(file);
    const char* shows = Shows(stem);
    return "Wiersz " + std::to_string(Rank(tops, place.y)) + ", kolumna " + std::to_string(Rank(lefts, place.x)) +
           ": " + (shows ? std::string(shows) : stem);
}

}  // namespace vcl_internal
