// A player's picture cut to a circle, inside a ring.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "ui/avatar/avatar_loader.h"

namespace kelvaro {

namespace rings {
inline constexpr const char* big = "images/avatar/avatar_big.png";
inline constexpr const char* grey = "images/avatar/avatar_grey.png";
inline constexpr const char* none = "";
} // namespace rings

struct RoundAvatarOptions {
    File ring = rings::big;
    Keep keep = Keep::No;
    /// The picture's diameter when 0.
    double ringDiameter = 0;
    Color ringTint;
    /// Whether a spinner turns over the default avatar during a download.
    bool hasSpinner = true;
};

/// It loads for as long as it exists, whichever screen is current.
class RoundAvatar : public Group {
public:
    /// Centred on the box, whose width is the picture's diameter. Without an avatar the ring starts empty.
    RoundAvatar(Stage& stage, AvatarLoader& loader, const Box& box, const std::optional<std::string>& avatar,
                RoundAvatarOptions options = {});

    /// Loads another avatar. The old picture, or else the default avatar, stays until there is a new one, and
    /// a load under way is dropped.
    void show(const std::string& avatar);
    /// Shows a picture that needs no loading.
    void showPicture(const File& file);

    /// Change its file or tint at will. Empty without a ring.
    const Ref<Image>& ring() const { return ring_; }
    /// The file on show; empty until there is one.
    const File& file() const { return picture_.file(); }

protected:
    void onRemoved() override { loading_.cancel(); }

private:
    void present(const AvatarPicture& picture);

    AvatarLoader& loader_;
    RoundAvatarOptions options_;
    Image& picture_;
    Ref<Image> ring_;
    Ref<Image> spinner_;
    Scope loading_;
};

} // namespace kelvaro
