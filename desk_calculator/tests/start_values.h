// The engine's values as the program starts with them, for tests that start
// the calculator afresh in one process.
#pragma once

#include "silnik.h"

// Every program-wide value back to zero.
inline void WartosciStartowe()
{
    liczba1 = 0;
    liczba2 = 0;
    znak = 0;
    jest_przecinek = false;
    wlaczony = false;
}
