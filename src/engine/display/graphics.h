// What the display objects need of a drawing library: pictures, text measures and captures.
#pragma once

#include "engine/device/files.h"
#include "engine/display/display_list.h"

#include <span>

namespace kelvaro {

/// A denser form of resource pictures, as in "logo@2x.png", for use from that many pixels per unit.
struct ImageVariant {
    std::string suffix;
    double lowestScale = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// The typeface of every text, and one for the characters that it lacks.
    virtual void useFont(const File& font, const File& fallback) = 0;

    /// A resource is drawn from the first of these that suits the scale and exists, else from its plain file.
    virtual void useImageVariants(std::vector<ImageVariant> variants) = 0;

    /// Null when the file is missing, is no picture or is unreasonably large.
    virtual PicturePtr picture(const File& file) = 0;

    /// Lines are 1.2 times the size apart, with capitals centred in them. A wrapped text is as wide as its
    /// wrap, and a word that is wider still is broken.
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;

    /// Draws that area of the list at the screen's density and saves it as a JPEG.
    virtual bool saveJpeg(const DisplayList& list, const Rect& area, const File& file) = 0;

    /// Decodes, scales and tints the pictures among these items as drawing them at the screen's density will
    /// want them. Returns whether that took any work, so that a large drawing can be readied a piece a frame.
    virtual bool prepare(std::span<const DrawItem> items) = 0;
};

} // namespace kelvaro
