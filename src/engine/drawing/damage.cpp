#include "engine/drawing/damage.h"

#include "engine/drawing/pixels.h"

namespace kelvaro::drawing {
namespace {

/// How many items may come or go in one place before the lists are no longer lined up again after it.
constexpr std::size_t lookAhead = 64;
/// Painting through a region of more pieces costs more than painting what lies between them.
constexpr int mostPieces = 24;

/// An item with the pixels that the masks around it leave to it.
struct Mark {
    const DrawItem* item;
    const DrawItem* mask;
    QRect pixels;

    bool operator==(const Mark& other) const
    {
        return pixels == other.pixels && *item == *other.item &&
               (mask && other.mask ? *mask == *other.mask : mask == other.mask);
    }
};

std::vector<Mark> marksOf(const DisplayList& list, double pixelsPerUnit)
{
    std::vector<Mark> marks;
    std::vector<Mark> masks;
    marks.reserve(list.size());
    for (const DrawItem& item : list) {
        if (std::holds_alternative<draw::End>(item.shape)) {
            if (!masks.empty())
                masks.pop_back();
            continue;
        }
        Mark mark{&item, nullptr, Placement(item, pixelsPerUnit).bounds};
        if (!masks.empty())
            mark = {&item, masks.back().item, mark.pixels & masks.back().pixels};
        marks.push_back(mark);
        if (std::holds_alternative<draw::BeginMask>(item.shape))
            masks.push_back(mark);
    }
    return marks;
}

/// How far past `from` that mark comes, or `lookAhead` if not soon.
std::size_t distanceTo(const Mark& mark, const std::vector<Mark>& marks, std::size_t from)
{
    for (std::size_t distance = 0; distance < lookAhead && from + distance < marks.size(); ++distance) {
        if (marks[from + distance] == mark)
            return distance;
    }
    return lookAhead;
}

} // namespace

QRegion damageBetween(const DisplayList& before, const DisplayList& after, double pixelsPerUnit)
{
    const std::vector<Mark> was = marksOf(before, pixelsPerUnit);
    const std::vector<Mark> is = marksOf(after, pixelsPerUnit);
    QRegion region;
    const auto add = [&](const Mark& mark) {
        region += mark.pixels;
        if (region.rectCount() > mostPieces)
            region = region.boundingRect();
    };

    // Whatever is not in a sequence common to both lists is damage.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < was.size() && j < is.size()) {
        if (was[i] == is[j]) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t gone = distanceTo(is[j], was, i);
        const std::size_t come = distanceTo(was[i], is, j);
        if (gone <= come)
            add(was[i++]);
        if (come <= gone)
            add(is[j++]);
    }
    for (; i < was.size(); ++i)
        add(was[i]);
    for (; j < is.size(); ++j)
        add(is[j]);
    return region;
}

} // namespace kelvaro::drawing
