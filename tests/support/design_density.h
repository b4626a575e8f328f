// The scaling a form description states for a screen of another density:
// the font (11 pixels at 96 per inch) by the density, then every position and
// size by the font's new text height over the design's 13. Window tests take
// their expected geometry from this, not from the layer.
#pragma once

#include <FL/Enumerations.H>
#include <FL/fl_draw.H>

#include <cstdlib>

// The density the test's display was started at: add_window_test gives it in
// WINDOW_TEST_DPI, 96 when the test was run without.
inline int TestDensity()
{
    const char* dpi = std::getenv("WINDOW_TEST_DPI");
    return dpi && *dpi ? std::atoi(dpi) : 96;
}

// The display must be open (the first form made) before one is made.
struct DesignDensity {
    int pixelsPerInch = 96;
    int fontSize = 11;    // the window's font, in pixels
    int textHeight = 13;  // that font's text height

    DesignDensity() = default;  // the design density itself, measuring nothing
    explicit DesignDensity(int ppi) : pixelsPerInch(ppi)
    {
        fontSize = Font(11);
        fl_font(FL_HELVETICA, 11);
        const int designHeight = fl_height();
        fl_font(FL_HELVETICA, fontSize);
        textHeight = (13 * fl_height() + designHeight / 2) / designHeight;
    }

    // Design pixels on this screen, to the nearest.
    int operator()(int designPixels) const { return (designPixels * textHeight + 6) / 13; }
    // A font of this many pixels at design, to the nearest.
    int Font(int designSize) const { return (designSize * pixelsPerInch + 48) / 96; }
};
