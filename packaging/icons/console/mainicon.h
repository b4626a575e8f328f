// The icon of the console exercises, in the form of the windowed programs'
// icons: 32 by 32 pixels in 16 colours, as XPM text.
#pragma once

extern const char* const MAINICON[];
