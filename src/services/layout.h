// The positions and sizes of everything on screen, as the layout file of the device class gives them.
#pragma once

#include "engine/device/device.h"

#include <memory>
#include <string_view>

namespace kelvaro {

/// A named set of numbers, which can stand wherever a Box is wanted. Of x, y, w and h, those it lacks are 0.
class LayoutFrame : public Box {
public:
    /// Its "font" or "fontSize"; 0 when it has neither.
    double font = 0;

    /// Any number by name. A missing one is reported as an error and reads as 0.
    double operator[](std::string_view key) const;
    double get(std::string_view key, double whenAbsent) const;
    bool has(std::string_view key) const;

    /// A frame inside this one. A missing one is reported as an error and is empty.
    LayoutFrame sub(std::string_view key) const;

    /// A copy somewhere else.
    LayoutFrame at(Point position) const;

private:
    friend class Layout;
    struct Node;

    LayoutFrame(const Node* node, const EventLoop& loop);
    const Node* child(std::string_view key) const;
    const Node* required(std::string_view key) const;

    const Node* node_;
    const EventLoop* loop_;
};

class Layout {
public:
    /// Throws when the file cannot be read.
    Layout(const Device& device, const std::string& layoutFile);
    ~Layout();

    /// A section is named after a screen, a shared view or a popup.
    LayoutFrame section(std::string_view name) const;
    LayoutFrame getFrame(std::string_view name, std::string_view section) const;

private:
    const EventLoop& loop_;
    std::unique_ptr<LayoutFrame::Node> conf_table_;
};

} // namespace kelvaro
