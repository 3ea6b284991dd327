/*
 * Draws twelve spokes that fade from full to about 0.22 alpha, and turns the group by one spoke
 * every 80 ms.
 */
#include "engine/widgets/spinner.h"

#include "engine/display/shapes.h"

#include <cmath>

namespace kelvaro {
namespace {

constexpr int spokes = 12;
constexpr double spokeAngle = 360.0 / spokes;
constexpr Millis stepTime = 80ms;

} // namespace

Spinner::Spinner(Stage& stage, Point centre, double diameter, Color color) : Group(stage, centre)
{
    const Size size{diameter / 11, diameter / 4};
    for (int i = 0; i < spokes; ++i) {
        auto& spoke = add<Rectangle>(Box{0, 0, size.w, size.h}, color, size.w / 2);
        // This is 2 for any diameter: the anchor lies two spoke lengths down, at the ring's
        // centre.
        spoke.anchor.y = diameter / 2 / size.h;
        spoke.rotation = -i * spokeAngle;
        spoke.alpha = 1 - 0.85 * i / spokes;
    }
    scope().every(stepTime, [this] { rotation = std::fmod(rotation + spokeAngle, 360); });
}

} // namespace kelvaro
