#include "engine/drawing/typesetter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>

namespace kelvaro::drawing {
namespace {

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

/// A line may end after a hyphen, but "e-" left at the end of one reads as a typo: a single letter stays with
/// the rest of its word.
QString joinSingleLetterPrefixes(QString text)
{
    static const QRegularExpression prefix(QStringLiteral("(?<![\\p{L}\\p{N}])(\\p{L})-(?=[\\p{L}\\p{N}])"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.contains(u'-') ? text.replace(prefix, QStringLiteral("\\1-\u2060")) : text;
}

double shareBefore(TextAlign align)
{
    if (align == TextAlign::Centre)
        return 0.5;
    return align == TextAlign::Left ? 0 : 1;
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
    layout.setText(joinSingleLetterPrefixes(
        QString::fromStdString(text.text).remove(u'\r').replace(u'\n', QChar::LineSeparator)));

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

std::vector<Run> Typesetter::set(const draw::Text& text) const
{
    QTextLayout layout;
    const double width = layOut(layout, text).w;
    const double scale = text.style.size / referenceSize;
    // The font's own ascent and descent would set its capitals well above the middle of the line.
    const double capitals = QFontMetricsF(font_).tightBoundingRect("H").height() * scale;

    std::vector<Run> runs;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double left = (width - line.naturalTextWidth() * scale) * shareBefore(text.style.align);
        const double baseline = (i + 0.5) * lineSpacing * text.style.size + capitals / 2;
        for (QGlyphRun& glyphs : line.glyphRuns()) {
            QList<QPointF> positions = glyphs.positions();
            for (QPointF& position : positions)
                position.ry() -= line.ascent();
            glyphs.setPositions(positions);
            runs.push_back({glyphs, {left, baseline}});
        }
    }
    return runs;
}

} // namespace kelvaro::drawing
