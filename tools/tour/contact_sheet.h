// Lays captioned screenshots out side by side on one picture.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace kelvaro::rig {

struct Shot {
    std::string caption;
    QImage picture;
};

bool saveContactSheet(const std::vector<Shot>& shots, const std::string& path);

} // namespace kelvaro::rig
