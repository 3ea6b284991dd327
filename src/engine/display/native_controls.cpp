/*
 * Keeps the device's own controls in step with their display objects, and paints a substitute
 * where the real one does not show. A control enters the stage's list when built and leaves it
 * when destroyed, and in between the stage calls follow() to place or hide the real view. The last
 * place given stays in `area_`, which also tells a text field whether it must paint itself.
 */
#include "engine/display/native_controls.h"

#include "engine/display/graphics.h"
#include "engine/display/stage.h"

#include <algorithm>

namespace kelvaro {
namespace {

// Searches down through groups. A hidden or fully transparent group rules out everything in it,
// and a flagged object answers by its own bounds without a look at its children.
bool covers(DisplayObject& object, const Rect& area)
{
    if (!object.isVisible || object.alpha <= 0)
        return false;
    if (object.coversNativeControls)
        return !object.stageBounds().intersected(area).isEmpty();
    const Group* group = object.asGroup();
    return group &&
           std::ranges::any_of(group->children(), [&](DisplayObject* child) { return covers(*child, area); });
}

} // namespace

NativeControl::NativeControl(Stage& stage, const Box& box) : DisplayObject(stage)
{
    place(box);
    stage.nativeControls_.push_back(this);
}

NativeControl::~NativeControl()
{
    std::erase(stage().nativeControls_, this);
}

void NativeControl::follow()
{
    std::optional<Rect> area = stageBounds();
    // The clip is grown by one unit so that a control on its very edge is not hidden by a rounding
    // error.
    if (!isShown() || !stageClip().grown(1).contains(*area) || isCovered(*area))
        area.reset();
    // The view hears only of changes. As `area_` starts empty, a control that has not yet been
    // shown gets no call.
    if (area != area_) {
        area_ = area;
        view().place(area);
    }
}

bool NativeControl::isCovered(const Rect& area) const
{
    // At each level up to the root, only the siblings after this branch in the list are in front
    // of it.
    for (const DisplayObject* object = this; object->parent(); object = object->parent()) {
        const auto siblings = object->parent()->children();
        if (std::any_of(std::ranges::find(siblings, object) + 1, siblings.end(),
                        [&](DisplayObject* inFront) { return covers(*inFront, area); }))
            return true;
    }
    return false;
}

// `options_` is declared before `input_`, so it is already filled when makeInput reads it.
TextField::TextField(Stage& stage, const Box& box, InputOptions options)
    : NativeControl(stage, box), options_(std::move(options)),
      input_(stage.native().makeInput(options_, scope().guard([this](InputPhase phase) {
          // Calls a copy, so that the handler may replace `onInput` while it runs.
          if (const auto handler = onInput)
              handler(phase);
      })))
{
}

std::string TextField::shownText() const
{
    std::string typed = text();
    if (options_.kind != InputOptions::Kind::Password)
        return typed;
    std::string dots;
    for (const char byte : typed) {
        // Skips UTF-8 continuation bytes, to give one dot per code point: "é" is the bytes C3 A9,
        // and only C3 adds a dot.
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            dots += "•";
    }
    return dots;
}

void TextField::paint(const Canvas& canvas) const
{
    if (isFloating() && !canvas.isCapture)
        return;
    const Rect area = localBounds();
    const bool isBox = options_.kind == InputOptions::Kind::MultiLine;
    draw::Text shown{shownText(),
                     {options_.fontSize, options_.color, isBox ? area.width() : 0, options_.align}};
    if (shown.text.empty()) {
        shown.text = options_.placeholder;
        shown.style.color.a /= 2;
    }
    const Size size = stage().graphics().measure(shown.text, shown.style);
    const double share = options_.align == TextAlign::Left     ? 0
                         : options_.align == TextAlign::Centre ? 0.5
                                                               : 1;
    // In an area 200 wide, a text 80 wide starts 60 in when centred and 120 in when aligned right.
    const double left = area.left + share * (area.width() - size.w);
    const double top = isBox ? area.top : area.centre().y - size.h / 2;
    // The mask cuts off a text that is larger than the field.
    canvas.list.push_back({draw::BeginMask{}, area, canvas.transform});
    canvas.draw(std::move(shown), {left, top, left + size.w, top + size.h});
    canvas.list.push_back({draw::End{}});
}

WebView::WebView(Stage& stage, const Box& box, const std::string& url)
    : NativeControl(stage, box), view_(stage.native().makeWebView(url))
{
}

void WebView::paint(const Canvas& canvas) const
{
    canvas.draw(draw::Rectangle{}, localBounds());
}

} // namespace kelvaro
