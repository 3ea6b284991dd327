// The category wheel: it turns to the duel's category while its pegs knock a hanging pointer about.
#pragma once

#include "engine/display/group.h"
#include "engine/physics/physics_world.h"
#include "rules/category.h"

#include <array>

namespace kelvaro {
class LayoutFrame;
struct Services;
} // namespace kelvaro

namespace kelvaro::duel {

class Wheel : public Group {
public:
    static constexpr int segments = 20;

    Wheel(Stage& stage, Services& services, const LayoutFrame& frame);

    /// Spins to one of the category's four segments, and calls `cb` once at rest. Ignored during a spin.
    void start(const Callback& cb, Category category);

    /// Ends a spin where it is, without its callback.
    void stopAnim() { spin_.cancel(); }

    /// The turning layer's, in degrees.
    double angle() const { return mobile_->rotation; }
    const DisplayObject& pick() const { return *pick_; }

private:
    void addPegs(double radius);
    void hangPointer(const LayoutFrame& frame);
    void turnTo(double degrees);

    Services& services_;
    Ref<DisplayObject> mobile_;
    Ref<DisplayObject> pick_;
    std::array<DisplayObject*, segments> dots_{};
    PhysicsWorld physics_;
    double push_;
    bool FIRST_COLLISION_ = true;
    Task spin_;
};

} // namespace kelvaro::duel
