/*
 * Reads the layout file once into a tree of named nodes and hands out frames that point into it.
 * Sections and frames are reached by walking down the tree with sub, and a frame then looks up its
 * numbers by name. Frames hold bare pointers to the nodes, so they must not outlive the Layout.
 */
#include "services/layout.h"

#include "engine/core/event_loop.h"
#include "engine/device/files.h"

#include <nlohmann/json.hpp>

namespace kelvaro {

// A value that is neither a number nor an object becomes a node with number 0 and no children, so
// has still finds it.
struct LayoutFrame::Node {
    Node(const nlohmann::json& json, std::string name, const Node* parent)
        : name(std::move(name)), parent(parent), number(json.is_number() ? json.get<double>() : 0)
    {
        if (!json.is_object())
            return;
        children.reserve(json.size()); // they must not move: their own children point at them
        for (auto member = json.begin(); member != json.end(); ++member)
            children.emplace_back(member.value(), member.key(), this);
    }

    // A node "button" inside "menu" gives "menu/button/"; the root adds nothing.
    std::string path() const { return parent ? parent->path() + name + '/' : ""; }

    std::string name;
    const Node* parent;
    double number;
    std::vector<Node> children;
};

LayoutFrame::LayoutFrame(const Node* node, const EventLoop& loop) : node_(node), loop_(&loop)
{
    x = get("x", 0);
    y = get("y", 0);
    w = get("w", 0);
    h = get("h", 0);
    font = get("font", get("fontSize", 0));
}

const LayoutFrame::Node* LayoutFrame::child(std::string_view key) const
{
    if (!node_)
        return nullptr;
    const auto found = std::ranges::find(node_->children, key, &Node::name);
    return found == node_->children.end() ? nullptr : &*found;
}

const LayoutFrame::Node* LayoutFrame::required(std::string_view key) const
{
    const Node* found = child(key);
    // An empty frame has no node_ and stays silent, because the missing frame itself was already
    // reported.
    if (node_ && !found)
        loop_->reportError("missing from the layout: " + node_->path() + std::string(key));
    return found;
}

double LayoutFrame::operator[](std::string_view key) const
{
    const Node* found = required(key);
    return found ? found->number : 0;
}

double LayoutFrame::get(std::string_view key, double whenAbsent) const
{
    const Node* found = child(key);
    return found ? found->number : whenAbsent;
}

bool LayoutFrame::has(std::string_view key) const
{
    return child(key) != nullptr;
}

LayoutFrame LayoutFrame::sub(std::string_view key) const
{
    return {required(key), *loop_};
}

LayoutFrame LayoutFrame::at(Point position) const
{
    // Only the Box fields move. Looking up "x" by name still reads the file's number.
    LayoutFrame moved = *this;
    moved.x = position.x;
    moved.y = position.y;
    return moved;
}

Layout::Layout(const Device& device, const std::string& layoutFile) : loop_(device.loop)
{
    // With exceptions turned off, bad JSON gives a value that is no object, so it ends in the same
    // throw as an unreadable file.
    const auto json =
        nlohmann::json::parse(device.files.read("data/conf/" + layoutFile).value_or(""), nullptr, false);
    if (!json.is_object())
        throw std::runtime_error("the layout file " + layoutFile + " is missing from the assets");
    conf_table_ = std::make_unique<LayoutFrame::Node>(json, "", nullptr);
}

// Defined here because unique_ptr needs the complete Node to delete it, and the header only
// declares it.
Layout::~Layout() = default;

LayoutFrame Layout::section(std::string_view name) const
{
    return LayoutFrame(conf_table_.get(), loop_).sub(name);
}

LayoutFrame Layout::getFrame(std::string_view name, std::string_view section) const
{
    return this->section(section).sub(name);
}

} // namespace kelvaro
