/*
 * Turns a look into a stack of images: the constructor reads one scale from the layout, and each
 * redraw empties the group and adds an image per layer, tinted where the layer has a tint.
 */
#include "ui/avatar/avatar_view.h"

#include "engine/display/shapes.h"
#include "services/layout.h"

namespace kelvaro {

AvatarView::AvatarView(Stage& stage, const Layout& layout, const AvatarList& look)
    : Group(stage),
      pictureScale_(layout.getFrame("ui", "scripts.scenes.options.my_profile.mp_choose_avatar")["scale"])
{
    show(look);
}

void AvatarView::show(const AvatarList& look)
{
    clear();
    for (const AvatarLayer& layer : AvatarModel::getLayers(look)) {
        auto& image = add<Image>(layer.picture);
        image.setScale(pictureScale_);
        if (layer.tint)
            image.tint = Color::rgb(layer.tint->red, layer.tint->green, layer.tint->blue);
    }
}

} // namespace kelvaro
