// Which past duel the gallery shows.
#pragma once

namespace kelvaro {

struct GalleryParams {
    /// The duel's position in the stored profile's `games`, 1 for the newest.
    int id = 1;
};

} // namespace kelvaro
