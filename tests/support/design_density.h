// The scaling a form description states for a screen of another density:
// the design's font by the density, then every position and size by the
// font's new text height over the design's. Window tests take their expected
// geometry from this, not from the layer's own arithmetic.
#pragma once

#include <FL/Enumerations.H>
#include <FL/fl_draw.H>

#include "vcl.h"

// The display must be open (the first form made) before one is made.
struct DesignDensity {
    static constexpr int designFontSize = -DesignFont.Height;

    int pixelsPerInch = DesignPixelsPerInch;
    int fontSize = designFontSize;      // the window's font, in pixels
    int textHeight = DesignTextHeight;  // that font's text height

    DesignDensity() = default;  // the design density itself, measuring nothing
    explicit DesignDensity(int ppi) : pixelsPerInch(ppi)
    {
        fontSize = Font(designFontSize);
        fl_font(FL_HELVETICA, designFontSize);
        const int designHeight = fl_height();
        fl_font(FL_HELVETICA, fontSize);
        textHeight = (DesignTextHeight * fl_height() + designHeight / 2) / designHeight;
    }

    // Design pixels on this screen, to the nearest.
    int operator()(int designPixels) const
    {
        return (designPixels * textHeight + DesignTextHeight / 2) / DesignTextHeight;
    }
    // A font of this many pixels at design, to the nearest.
    int Font(int designSize) const
    {
        return (designSize * pixelsPerInch + DesignPixelsPerInch / 2) / DesignPixelsPerInch;
    }
};
