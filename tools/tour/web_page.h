// Fills the web view of a shot, as the desktop's would be.
#pragma once

#include <string>

class QImage;

namespace kelvaro {
class Group;
}

namespace kelvaro::rig {

/// Draws the top of the page into a picture of the whole stage. Throws unless the screen shows a web view.
void drawWebPage(QImage& picture, const Group& screen, const std::string& html);

} // namespace kelvaro::rig
