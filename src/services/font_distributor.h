// Which font file serves which role.
#pragma once

#include "engine/device/files.h"

namespace kelvaro::FontDistributor {

enum class Key {
    /// The heavy face of every text.
    h,
    /// Fills in the characters that it lacks.
    fallback,
};

inline File getFont(Key key)
{
    return key == Key::h ? "fonts/LeagueSpartan-Bold.otf" : "fonts/DejaVuSans-Bold.ttf";
}

} // namespace kelvaro::FontDistributor
