// A look drawn as a stack of tinted pictures.
#pragma once

#include "engine/display/group.h"
#include "rules/avatar_model.h"

namespace kelvaro {

class Layout;

/// Square, centred on its origin, at the size that the avatar editor shows it.
class AvatarView : public Group {
public:
    AvatarView(Stage& stage, const Layout& layout, const AvatarList& look);

    /// Draws another look in its place.
    void show(const AvatarList& look);

private:
    double pictureScale_;
};

} // namespace kelvaro
