/*
 * Assembles a device from fakes that share one virtual timeline and one event loop, and registers
 * it with the timeline, which then drives its frames. Each frame goes to the stage if there is
 * one, otherwise straight to the loop. Errors that the loop catches are collected during the frame
 * and thrown together at its end, so a test cannot pass over them.
 */
#include "rig/device/fake_device.h"

#include "engine/display/stage.h"
#include "rules/text.h"
#include "services/device_class.h"
#include "services/font_distributor.h"
#include "services/settings.h"

#include <QGuiApplication>

namespace kelvaro::rig {
namespace {

// Throws for an unknown device name, which happens while FakeDevice is being constructed, before
// it joins the timeline.
DeviceInfo infoFor(const DeviceOptions& options)
{
    const DevicePreset* preset = findDevicePreset(options.device);
    if (!preset)
        throw Failure("there is no device " + options.device);
    return {std::string(preset->model), preset->pixels, options.language, options.country,
            "rig-" + options.device};
}

/// Also starts Qt, which a process can do only once, for the graphics that are about to be made.
double prepareDrawing(const DeviceInfo& info)
{
    if (!QCoreApplication::instance()) {
        // Both variables must be set before the application object exists, because Qt reads them
        // as it starts.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "default.warning=false"); // about the desktop session that a test lacks
        // QGuiApplication keeps references to the count and the argument array, so these must live
        // as long as it does.
        static int count = 1;
        static std::string name = "rig";
        static char* arguments = name.data();
        new QGuiApplication(count, &arguments); // kept until the process ends
    }
    // The number of real pixels per unit of content width: 1170 pixels over a content width of 390
    // would give 3.
    return info.pixels.w / DeviceClass::of(info).content.w;
}

} // namespace

// Members are initialised in the order of their declaration. The device comes after all the parts
// that it is built from, and prepareDrawing starts Qt just before graphics is constructed.
FakeDevice::FakeDevice(Timeline& timeline, const DeviceOptions& options, Backend* backend)
    : timeline(timeline), clock(timeline), loop(clock), network(timeline, loop, backend), audio(files, loop),
      graphics(files, prepareDrawing(infoFor(options))), native(loop),
      social(network, loop, Settings().socialUrl), device{infoFor(options),
                                                          clock,
                                                          loop,
                                                          files,
                                                          network,
                                                          audio,
                                                          graphics,
                                                          native,
                                                          social,
                                                          adverts,
                                                          analytics,
                                                          notifications,
                                                          [this](const std::string& line) {
                                                              log.push_back(line);
                                                          }}
{
    using FontDistributor::Key;
    graphics.useFont(FontDistributor::getFont(Key::h), FontDistributor::getFont(Key::fallback));
    loop.onError = [this](const std::string& what) { errors_.push_back(what); };
    timeline.add(*this);
}

FakeDevice::~FakeDevice()
{
    // Takes the device off the timeline before its members go, so the timeline must outlive it.
    timeline.remove(*this);
}

void FakeDevice::runFrame()
{
    // A suspended device runs neither loop nor stage. With a stage, the loop is not run from here,
    // and onChanged follows only when the stage's runFrame returns true.
    if (!isSuspended && !stage)
        loop.runFrame();
    else if (!isSuspended && stage->runFrame() && onChanged)
        onChanged();
    // The exchange empties the list before throwing, so a test that catches the Failure does not
    // get the same errors again in the next frame.
    if (!errors_.empty())
        throw Failure("the game swallowed an error: " + join(std::exchange(errors_, {}), "; "));
}

std::optional<Millis> FakeDevice::idleFor() const
{
    // Turns the due time into a wait from now: due at 1500 ms with the clock at 1200 ms gives 300
    // ms. There is no value while suspended or when nothing is scheduled.
    const auto due = isSuspended ? std::nullopt : loop.nextDue();
    return due ? std::optional(*due - clock.running()) : std::nullopt;
}

} // namespace kelvaro::rig

/// Fontconfig links its data by offsets, so the leak checker takes the fonts that Qt still holds for lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
