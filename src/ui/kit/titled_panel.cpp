/*
 * Builds the panel from a sliced background, a title bar over it and a label, with sizes taken
 * from the home2 layout. The parts are placed around the group's origin, the middle of the top
 * edge.
 */
#include "ui/kit/titled_panel.h"

#include "ui/kit/slice_image.h"
#include "ui/screen/screen_names.h"

namespace kelvaro {
namespace {

LayoutFrame frameOf(const Layout& layout, std::string_view name)
{
    return layout.getFrame(name, screens::home2.name);
}

} // namespace

TitledPanel::TitledPanel(Stage& stage, const Layout& layout, const Box& box, const std::string& title)
    : Group(stage), background_(sliceImage::newImage(*this, "images/home3/rectangle_black.png",
                                                     sliceImage::cutsOf(frameOf(layout, "rectangle_black")),
                                                     {0, 0, box.w, box.h})),
      titleBar_(add<Image>("images/home3/rectangle_blue.png",
                           Box{0, 0, box.w, frameOf(layout, "blue_infos_bar").h})),
      title_(add<Label>(title, frameOf(layout, "blue_infos_bar").sub("title"),
                        LabelStyle{.align = TextAlign::Left}))
{
    place(box);
    // Anchored at the top, both parts hang down from the origin, so setHeight moves only the lower
    // edge.
    background_.anchor = titleBar_.anchor = anchors::top;
    // The layout counts the title's x from the left edge, which is half a width left of the
    // origin: in a panel 300 wide, 20 becomes -130.
    title_.x -= box.w / 2;
}

} // namespace kelvaro
