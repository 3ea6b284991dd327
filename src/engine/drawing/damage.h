// Compares two frames to find what must be repainted.
#pragma once

#include "engine/display/display_list.h"

#include <QRegion>

namespace kelvaro::drawing {

/// Holds every device pixel in which the two lists may look different.
QRegion damageBetween(const DisplayList& before, const DisplayList& after, double pixelsPerUnit);

} // namespace kelvaro::drawing
