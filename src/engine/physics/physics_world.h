// Rigid bodies tied to display objects.
#pragma once

#include "engine/core/signal.h"
#include "engine/display/display_object.h"

namespace kelvaro {

enum class BodyKind {
    Static,
    /// Goes wherever the game puts its object, pushing dynamic bodies aside.
    Kinematic,
    /// Moves and turns its object.
    Dynamic,
};

struct BodyOptions {
    BodyKind kind = BodyKind::Dynamic;
    /// A circle of this radius, unless there are corners: 3 to 8 of a convex shape, around the object's x, y.
    double radius = 1;
    std::vector<Point> corners;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    /// How fast its turning dies down, per second.
    double angularDamping = 0;
    /// Continuous collision detection.
    bool isBullet = false;
};

/// Steps once a frame while both it and its owner's scope last. Its objects must share one coordinate
/// system; a body leaves the world with its object.
class PhysicsWorld {
public:
    static constexpr double unitsPerMetre = 30;

    /// Gravity is in metres per second squared, y downwards.
    PhysicsWorld(Scope& owner, Point gravity);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Two bodies have begun to touch. Emitted after the step, so a listener may change anything.
    Signal<> contactBegan;

    void addBody(DisplayObject& object, const BodyOptions& options);

    /// Pins two bodies together at a point, about which they turn: freely, or at most `swing` degrees either
    /// way from the first one's rotation.
    void addPivot(const DisplayObject& first, const DisplayObject& second, Point at,
                  std::optional<double> swing = {});

    /// Pushes for one frame with a force in newtons, at a point of the objects' common coordinates.
    void applyForce(const DisplayObject& object, Point force, Point at);

private:
    struct Simulation;

    void step();

    std::unique_ptr<Simulation> simulation_;
    Task stepping_;
};

} // namespace kelvaro
