// The engine's values as the program starts with them, for tests that start
// the game afresh in one process.
#pragma once

#include "gra.h"

// Every cell and the turn back to code 0, as before the first reset.
inline void WartosciStartowe()
{
    for (int k = 1; k <= 9; k++)
        stan_pola(k) = 0;
    gracz = 0;
}
