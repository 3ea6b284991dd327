/*
 * Runs a Box2D world in time with the frames and ties its bodies to display objects. Each step
 * drops the bodies of vanished objects, steers kinematic bodies towards their objects, advances
 * the world and copies dynamic bodies back to theirs. Contacts are merely counted while the world
 * advances, and signalled once the step is over. Lengths are divided by unitsPerMetre on the way
 * in and multiplied on the way out; gravity and forces pass unscaled.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <numbers>
#include <stdexcept>

namespace kelvaro {
namespace {

/// Small, fast bodies would pass through each other in a step as long as a frame.
constexpr int stepsPerFrame = 8;
// Solver passes for each substep: a frame makes 8 * 8 = 64 velocity passes and at most 8 * 3 = 24
// position passes.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr double degreesPerRadian = 180 / std::numbers::pi;

b2Vec2 vectorOf(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

b2Vec2 metres(Point point)
{
    return vectorOf({point.x / PhysicsWorld::unitsPerMetre, point.y / PhysicsWorld::unitsPerMetre});
}

float radians(double degrees)
{
    return static_cast<float>(degrees / degreesPerRadian);
}

void addShape(b2Body& body, const BodyOptions& options)
{
    b2FixtureDef fixture;
    fixture.density = static_cast<float>(options.density);
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    // Both shapes are declared out here because the fixture definition only points at one of them.
    // CreateFixture clones it, so they may end with the function.
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Corners win over the radius, which is then ignored. A radius of 15 units makes a circle of
    // 0.5 metres.
    if (options.corners.empty()) {
        circle.m_radius = static_cast<float>(options.radius / PhysicsWorld::unitsPerMetre);
        fixture.shape = &circle;
    } else {
        std::vector<b2Vec2> corners;
        corners.reserve(options.corners.size());
        for (const Point corner : options.corners)
            corners.push_back(metres(corner));
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        fixture.shape = &polygon;
    }
    body.CreateFixture(&fixture);
}

} // namespace

struct PhysicsWorld::Simulation : b2ContactListener {
    struct Link {
        Ref<DisplayObject> object;
        b2Body* body;
    };

    explicit Simulation(Point gravity) : world(vectorOf(gravity))
    {
        world.SetContactListener(this);
        // Otherwise Box2D would clear an applied force after the first substep. step clears them
        // itself after the last.
        world.SetAutoClearForces(false);
        world.SetAllowSleeping(false);
    }

    // The world is locked during this callback and must not be changed, so no listener is called
    // from here.
    void BeginContact(b2Contact* /*contact*/) override { ++newContacts; }

    b2Body* bodyOf(const DisplayObject& object) const
    {
        // The first body added for an object is the one found, should it have several.
        for (const Link& link : links) {
            if (link.object.get() == &object)
                return link.body;
        }
        throw std::invalid_argument("the object has no body");
    }

    b2World world;
    std::vector<Link> links;
    int newContacts = 0;
};

PhysicsWorld::PhysicsWorld(Scope& owner, Point gravity)
    : simulation_(std::make_unique<Simulation>(gravity)), stepping_(owner.eachFrame([this] { step(); }))
{
}

PhysicsWorld::~PhysicsWorld()
{
    // The task calls step on this object, so it has to end before simulation_ is destroyed.
    stepping_.cancel();
}

void PhysicsWorld::addBody(DisplayObject& object, const BodyOptions& options)
{
    b2BodyDef definition;
    definition.type = options.kind == BodyKind::Dynamic     ? b2_dynamicBody
                      : options.kind == BodyKind::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    definition.position = metres(object.position());
    definition.angle = radians(object.rotation);
    definition.angularDamping = static_cast<float>(options.angularDamping);
    definition.bullet = options.isBullet;
    b2Body* body = simulation_->world.CreateBody(&definition);
    addShape(*body, options);
    simulation_->links.push_back({object, body});
}

void PhysicsWorld::addPivot(const DisplayObject& first, const DisplayObject& second, Point at,
                            std::optional<double> swing)
{
    b2RevoluteJointDef joint;
    joint.Initialize(simulation_->bodyOf(first), simulation_->bodyOf(second), metres(at));
    // Initialize sets this to the angle between the bodies. Zero makes the limits count from the
    // first body's rotation instead: with a swing of 30, a second body that starts 20 degrees
    // ahead can turn 10 further or 50 back.
    joint.referenceAngle = 0;
    joint.enableLimit = swing.has_value();
    joint.upperAngle = radians(swing.value_or(0));
    joint.lowerAngle = -joint.upperAngle;
    simulation_->world.CreateJoint(&joint);
}

void PhysicsWorld::applyForce(const DisplayObject& object, Point force, Point at)
{
    // The force acts through all the substeps of the next step and is then cleared, so a lasting
    // push must be applied anew each frame.
    simulation_->bodyOf(object)->ApplyForce(vectorOf(force), metres(at), true);
}

void PhysicsWorld::step()
{
    b2World& world = simulation_->world;
    // Has to come first, since the loops below use each object without a check.
    std::erase_if(simulation_->links, [&](const Simulation::Link& link) {
        if (!link.object)
            world.DestroyBody(link.body);
        return !link.object;
    });
    for (const auto& [object, body] : simulation_->links) {
        // Driven there rather than put there, so that what it meets is pushed the way that it goes.
        if (body->GetType() == b2_kinematicBody) {
            // The distance left times the frame rate is the speed that covers it in one frame. An
            // object that stays put brings its body to rest on the next step.
            body->SetLinearVelocity(framesPerSecond * (metres(object->position()) - body->GetPosition()));
            body->SetAngularVelocity(framesPerSecond * (radians(object->rotation) - body->GetAngle()));
        }
    }
    for (int i = 0; i < stepsPerFrame; ++i)
        world.Step(1.0F / (framesPerSecond * stepsPerFrame), velocityIterations, positionIterations);
    world.ClearForces();
    // Static bodies take part in neither loop: they keep the place they had in addBody, even if
    // their object moves.
    for (const auto& [object, body] : simulation_->links) {
        if (body->GetType() == b2_dynamicBody) {
            object->moveTo({body->GetPosition().x * unitsPerMetre, body->GetPosition().y * unitsPerMetre});
            object->rotation = body->GetAngle() * degreesPerRadian;
        }
    }
    // A copy, since a listener may destroy the world.
    const Signal<> signal = contactBegan;
    // The count is taken and reset before the first listener runs, and no member is used
    // afterwards.
    for (int contacts = std::exchange(simulation_->newContacts, 0); contacts > 0; --contacts)
        signal();
}

} // namespace kelvaro
