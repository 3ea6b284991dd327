/*
 * Ties the desktop's devices to one game and drives it. The window's listener hands touches, wheel
 * turns and Escape to the game, then wakes the pump, whose frames come back through runFrame and
 * are presented. Posted events take the same road by way of the loop. Minimising stops the pump
 * and suspends the game and the audio; showing the window again undoes this in reverse order.
 */
#include "desktop/host.h"

#include "ui/game.h"

#include <QDateTime>
#include <QIcon>
#include <QLocale>
#include <QRandomGenerator>

#include <iostream>

namespace kelvaro::desktop {
namespace {

Log consoleLog(const Settings& settings)
{
    return [debug = settings.debug](const std::string& line) {
        if (debug)
            std::cerr << line + '\n';
    };
}

DeviceInfo describeDevice(const Options& options, const DataFolder& data)
{
    const QLocale locale = QLocale::system();
    // Without a language flag the first of the system's interface languages counts, and an empty
    // list gives an empty string.
    return {.model = std::string(options.device.model),
            .pixels = options.device.pixels,
            .language =
                options.language.empty() ? locale.uiLanguages().value(0).toStdString() : options.language,
            .country = QLocale::territoryToCode(locale.territory()).toStdString(),
            .deviceId = data.deviceId(),
            .timeZone = QDateTime::currentDateTime().timeZoneAbbreviation().toStdString(),
            .hasOnScreenKeyboard = false};
}

} // namespace

// Members are built in the order the class declares them, not in the order of this list, so game_
// comes after the device it is given.
Host::Host(const Options& options, const std::string& assets, const DataFolder& data,
           LocalServer* localServer, const Clock* clock)
    : log_(consoleLog(options.settings)), info_(describeDevice(options, data)),
      loop_(clock ? *clock : systemClock_), pump_(loop_, [this] { runFrame(); }),
      post_([this](Callback event) {
          // The event must be in the loop before the pump is asked for a frame.
          loop_.post(std::move(event));
          pump_.wake();
      }),
      files_(assets, data.path()), window_(graphics_, DeviceClass::of(info_).content),
      social_(options.settings.socialUrl, network_, files_, window_, post_),
      plugins_(log_, post_, "desktop-" + info_.deviceId, DeviceClass::of(info_).isiOS),
      device_{info_, loop_.clock(), loop_,    files_,   network_, audio_, graphics_,
              ui_,   social_,       plugins_, plugins_, plugins_, log_},
      game_(device_, options.settings, QRandomGenerator::system()->generate64())
{
    // A phone clears this folder from time to time, and a desktop would let it grow for ever.
    files_.remove({Folder::Temporary, ""});
    // social_ is built before game_, so it gets a function that looks texts up when called.
    social_.setTexts([this](std::string_view key) { return game().texts.string(key); });
    // Set before the game starts, so that a connection refused during the start is already
    // handled.
    if (localServer)
        keepRunning(*localServer);
    listenToWindow();
    game_.start();
    // One frame is run by hand, so that the first paint can already show the game.
    runFrame();
    window_.setWindowIcon(QIcon(QString::fromStdString(assets + "/images/window_icon@2x.png")));
    window_.show();
    pump_.start();
}

Host::~Host()
{
    pump_.stop();
    // window_ outlives game_, so its callbacks are dropped before the game exits.
    window_.listener = {};
    game_.exit();
}

void Host::listenToWindow()
{
    StageWindow::Listener& listener = window_.listener;
    listener.onTouch = [this](Touch::Phase phase, Point position) {
        game_.stage().touch(phase, position);
        pump_.wake();
    };
    listener.onWheel = [this](Point position, Point distance) {
        game_.stage().wheel(position, distance);
        pump_.wake();
    };
    if (!DeviceClass::of(info_).isiOS)
        listener.onEscape = [this] {
            game_.backKey();
            pump_.wake();
        };
    listener.onVisibility = [this](StageWindow::Visibility visibility) {
        if (visibility == StageWindow::Visibility::Minimised)
            suspend();
        else
            resume();
    };
    listener.onFirstFrame = [this] { log_("first frame"); };
}

void Host::keepRunning(LocalServer& server)
{
    // The server is held by reference and must outlive the network. An exception must not travel
    // through Qt's event handling, so a failure is only logged.
    network_.onRefused = [this, &server] {
        try {
            server.ensureRunning();
        } catch (const std::exception& error) {
            log_(std::string("cannot start the server: ") + error.what());
        }
    };
}

void Host::runFrame()
{
    if (game_.stage().runFrame())
        window_.present(game_.stage().displayList());
    if (const std::string_view screen = game().screens.currentName().name; screen != loggedScreen_) {
        loggedScreen_ = screen;
        log_("screen " + loggedScreen_);
    }
}

void Host::suspend()
{
    log_("suspended");
    pump_.stop();
    // The release of a held button may never arrive once the window is minimised.
    game_.stage().touch(Touch::Phase::Cancelled, {});
    game_.suspend();
    audio_.suspend();
}

void Host::resume()
{
    log_("resumed");
    audio_.resume();
    game_.resume();
    pump_.start();
}

} // namespace kelvaro::desktop
