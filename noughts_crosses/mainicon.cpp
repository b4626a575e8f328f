// The program's icon MAINICON: 32 by 32 pixels in 16 colours (icon.h).
#include "vcl.h"

#include "icon.h"

static const TIconResource MainIcon("MAINICON", MAINICON);
