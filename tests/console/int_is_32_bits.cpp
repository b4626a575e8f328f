// The console exercises write int for the 32-bit signed integers of their
// dialogues. Every build of the exercises compiles this file, the Linux build
// and the Windows cross build alike, so a target whose int has another width
// stops the build here.
#include <climits>

static_assert(sizeof(int) * CHAR_BIT == 32, "the console exercises need a 32-bit int");
