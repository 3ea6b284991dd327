/*
 * Walks the stage from back to front into a flat list of what shows, and the searches,
 * descriptions and complaints all start from that list. A search first turns its words into a
 * pattern, then drops the objects that don't fit. The order survives, so the last match is the
 * frontmost, which Player relies on when it picks one.
 */
#include "rig/world/sight.h"

#include "engine/display/native_controls.h"
#include "rules/text.h"
#include "ui/game.h"
#include "ui/kit/label.h"

namespace kelvaro::rig {
namespace {

constexpr double smallestReadable = 9;

void collect(DisplayObject& object, std::vector<DisplayObject*>& shown)
{
    // Returning here leaves out the children too, whatever their own visibility.
    if (!object.isVisible || object.alpha <= 0)
        return;
    // A dim hides what lies behind it, but not the groups that it is part of.
    if (object.coversNativeControls && object.stageBounds().grown(1).contains(object.stage().area()))
        std::erase_if(shown, [&](const DisplayObject* behind) { return !isWithin(object, *behind); });
    // Added after the dim has cleared the list, and before its children. A dim therefore stays in
    // the list itself, along with whatever is drawn later.
    shown.push_back(&object);
    if (const Group* group = object.asGroup()) {
        for (DisplayObject* child : group->children())
            collect(*child, shown);
    }
}

/// `pieces` are the fixed parts of a pattern, with anything allowed between them.
bool matchesPattern(std::string_view text, const std::vector<std::string>& pieces)
{
    // Without a gap the text must match whole; the checks below would also take "abXab" for "ab".
    if (pieces.size() == 1)
        return text == pieces[0];
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back()))
        return false;
    std::size_t from = 0;
    // The pieces must follow one another without overlapping. "", " of " and "" match "3 of 6":
    // the middle one is found at 1, and the search goes on from 5. "ab" and "b" don't match "ab",
    // though it starts and ends with them.
    for (const std::string& piece : pieces) {
        if ((from = text.find(piece, from)) == std::string_view::npos)
            return false;
        from += piece.size();
    }
    return true;
}

std::vector<std::string> patternFor(const Game& game, std::string_view what)
{
    if (!game.texts.has(what))
        return {std::string(what)};
    // Each placeholder is filled with a control character and the result is cut there, so a text
    // with two placeholders gives three pieces, some perhaps empty.
    std::vector<std::string> pieces(1);
    for (const char character : game.texts.string(what, {"\1", "\1", "\1", "\1"})) {
        if (character == '\1')
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

const std::string& wordsOf(const Text& text)
{
    const auto* label = dynamic_cast<const Label*>(&text);
    return label && !label->fullText().empty() ? label->fullText() : text.text;
}

bool isClipped(const DisplayObject& object)
{
    // Asks about the groups around the object, not about its own clip.
    return object.parent() && (object.parent()->clip || isClipped(*object.parent()));
}

std::string faultOf(const Text& text)
{
    if (text.style.size < smallestReadable)
        return "is fitted down to " + std::to_string(static_cast<int>(text.style.size));
    if (const auto* label = dynamic_cast<const Label*>(&text); label && !label->fitsItsFrame())
        return "leaves its frame";
    // On a stage from 0 to 320, a text that reaches 330 is at fault even inside a clipped group.
    // One that crosses the lower edge is at fault only if no group clips it, since a list may
    // scroll there. A text that is clipped away entirely is not reported.
    const Rect bounds = text.stageBounds();
    const Rect screen = text.stage().area().grown(1);
    const bool leavesSideways = bounds.left < screen.left || bounds.right > screen.right;
    const bool isPartlyOut = !screen.contains(bounds) && !bounds.intersected(text.stageClip()).isEmpty();
    return isPartlyOut && (leavesSideways || !isClipped(text)) ? "leaves the screen" : "";
}

} // namespace

bool isWithin(const DisplayObject& object, const DisplayObject& group)
{
    return &object == &group || (object.parent() && isWithin(*object.parent(), group));
}

std::vector<DisplayObject*> shownObjects(const Stage& stage)
{
    std::vector<DisplayObject*> shown;
    collect(stage.root(), shown);
    return shown;
}

std::vector<DisplayObject*> findShown(const Game& game, std::string_view what)
{
    const std::vector<std::string> pattern = patternFor(game, what);
    std::vector<DisplayObject*> found = shownObjects(game.stage);
    // True drops the object. An id settles it for any type; after that a text counts by its
    // pattern or its exact words, a field by its placeholder or what has been typed, and a picture
    // by its path.
    std::erase_if(found, [&](const DisplayObject* object) {
        if (object->id == what)
            return false;
        if (const auto* text = dynamic_cast<const Text*>(object))
            return !matchesPattern(wordsOf(*text), pattern) && text->text != what;
        if (const auto* field = dynamic_cast<const TextField*>(object))
            return !matchesPattern(field->options().placeholder, pattern) && field->text() != what;
        const auto* image = dynamic_cast<const Image*>(object);
        return !image || image->file().name != what;
    });
    return found;
}

std::string describeShown(const Stage& stage)
{
    std::vector<std::string> words;
    for (const DisplayObject* object : shownObjects(stage)) {
        // Stops at 40 texts to keep the message short, taking the rearmost first.
        if (const auto* text = dynamic_cast<const Text*>(object);
            text && !text->text.empty() && words.size() < 40)
            words.push_back(text->text);
    }
    return join(words, " | ");
}

std::vector<std::string> faultyTexts(const Stage& stage)
{
    std::vector<std::string> faults;
    for (const DisplayObject* object : shownObjects(stage)) {
        const auto* text = dynamic_cast<const Text*>(object);
        if (const std::string fault = text && !text->text.empty() ? faultOf(*text) : ""; !fault.empty())
            faults.push_back('"' + text->text + "\" " + fault);
    }
    return faults;
}

} // namespace kelvaro::rig
