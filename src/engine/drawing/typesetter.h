// Breaks plain text into lines, measures it and places its glyphs, the same at every density.
#pragma once

#include "engine/device/files.h"
#include "engine/display/display_list.h"

#include <QFont>
#include <QGlyphRun>

class QTextLayout;

namespace kelvaro::drawing {

/// Glyphs of one font on one line.
struct Run {
    /// Outlines and positions are at the reference size; positions count from the origin.
    QGlyphRun glyphs;
    /// Where the line's baseline begins, in units from the top left of the measured area.
    QPointF origin;
};

class Typesetter {
public:
    /// Qt's font sizes are whole pixels, so all text is set at this one and scaled.
    static constexpr int referenceSize = 256;

    Typesetter();

    void useFont(const Files& files, const File& font, const File& fallback);
    const QFont& font() const { return font_; }

    Size measure(const draw::Text& text) const;
    std::vector<Run> set(const draw::Text& text) const;

private:
    /// Fills the layout at the reference size, and returns the text's size in units.
    Size layOut(QTextLayout& layout, const draw::Text& text) const;

    QFont font_;
};

} // namespace kelvaro::drawing
