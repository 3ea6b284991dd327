// Breaks plain text into lines, measures it and gives its outlines, the same at every density.
#pragma once

#include "engine/device/files.h"
#include "engine/display/display_list.h"

#include <QFont>
#include <QPainterPath>

class QTextLayout;

namespace kelvaro::drawing {

class Typesetter {
public:
    Typesetter();

    void useFont(const Files& files, const File& font, const File& fallback);
    const QFont& font() const { return font_; }

    Size measure(const draw::Text& text) const;

    /// In units, from the top left of the measured area. Baselines fall on whole pixels at that density.
    QPainterPath outline(const draw::Text& text, double pixelsPerUnit) const;

private:
    /// Fills the layout at the reference size, and returns the text's size in units.
    Size layOut(QTextLayout& layout, const draw::Text& text) const;

    QFont font_;
};

} // namespace kelvaro::drawing
