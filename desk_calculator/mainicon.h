// The program's icon: 32 by 32 pixels in 16 colours, as XPM text. It needs
// nothing of the windowing layer, so tools that draw the icon link it alone.
#pragma once

extern const char* const MAINICON[];
