#include "engine/drawing/typesetter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace kelvaro::drawing {
namespace {

/// Qt's font sizes are whole pixels, so all text is set at this one and scaled.
constexpr int referenceSize = 256;
constexpr double lineSpacing = 1.2;
constexpr double endlessLine = 4e6;

/// Qt's font database belongs to the application, so the application also remembers what was added to it.
QString familyOf(const Files& files, const File& font)
{
    QCoreApplication& application = *QCoreApplication::instance();
    const std::string note = "font:" + font.name;
    if (const QVariant known = application.property(note.c_str()); known.isValid())
        return known.toString();
    const auto bytes = files.read(font);
    if (!bytes)
        return {};
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(*bytes));
    QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    application.setProperty(note.c_str(), family);
    return family;
}

double shareBefore(TextAlign align)
{
    if (align == TextAlign::Centre)
        return 0.5;
    return align == TextAlign::Left ? 0 : 1;
}

QPainterPath glyphsOf(const QTextLine& line)
{
    QPainterPath path;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return path.translated(0, -line.ascent());
}

} // namespace

Typesetter::Typesetter()
{
    font_.setPixelSize(referenceSize);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setBold(true);
    // Without the style's name Qt prefers an installed regular cut of the same family.
    font_.setStyleName("Bold");
}

void Typesetter::useFont(const Files& files, const File& font, const File& fallback)
{
    font_.setFamilies({familyOf(files, font), familyOf(files, fallback)});
}

Size Typesetter::layOut(QTextLayout& layout, const draw::Text& text) const
{
    const TextStyle& style = text.style;
    if (style.size <= 0)
        return {};
    const bool wraps = style.wrap > 0;
    const double scale = style.size / referenceSize;

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (!wraps)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setFont(font_);
    layout.setCacheEnabled(true);
    layout.setText(QString::fromStdString(text.text).remove(u'\r').replace(u'\n', QChar::LineSeparator));

    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wraps ? std::min(style.wrap / scale, endlessLine) : endlessLine);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {wraps ? style.wrap : widest * scale, std::max(layout.lineCount(), 1) * lineSpacing * style.size};
}

Size Typesetter::measure(const draw::Text& text) const
{
    QTextLayout layout;
    return layOut(layout, text);
}

QPainterPath Typesetter::outline(const draw::Text& text, double pixelsPerUnit) const
{
    QTextLayout layout;
    const double width = layOut(layout, text).w;
    const double scale = text.style.size / referenceSize;
    // The font's own ascent and descent would set its capitals well above the middle of the line.
    const double capitals = QFontMetricsF(font_).tightBoundingRect("H").height() * scale;

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double left = (width - line.naturalTextWidth() * scale) * shareBefore(text.style.align);
        const double baseline = (i + 0.5) * lineSpacing * text.style.size + capitals / 2;
        const double onPixel = std::round(baseline * pixelsPerUnit) / pixelsPerUnit;
        path.addPath(QTransform(scale, 0, 0, scale, left, onPixel).map(glyphsOf(line)));
    }
    return path;
}

} // namespace kelvaro::drawing
