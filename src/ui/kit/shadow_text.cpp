/*
 * Keeps two texts with the same words and size. The shadow is added first, so that the front text
 * lies over it.
 */
#include "ui/kit/shadow_text.h"

namespace kelvaro {

ShadowText::ShadowText(Stage& stage, const std::string& text, Point position, const ShadowTextStyle& style)
    : Group(stage, position),
      shadow_(add<Text>(text, TextStyle{style.size, style.shadowColor}, style.shadowOffset)),
      front_(add<Text>(text, TextStyle{style.size, style.frontColor}))
{
    // With a shared anchor the two differ in place only by the shadow's offset.
    shadow_.anchor = front_.anchor = style.anchor;
}

void ShadowText::update(const std::string& text)
{
    shadow_.text = front_.text = text;
}

} // namespace kelvaro
