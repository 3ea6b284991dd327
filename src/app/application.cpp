/*
 * Owns the game together with the listeners and features attached to it, and passes the system's
 * events on. Each event runs inside the event loop's `dispatch` instead of being called directly,
 * so new entry points should take the same path.
 */
#include "app/application.h"

#include "app/back_manager.h"
#include "app/connection_watch.h"
#include "app/error_listener.h"
#include "app/features.h"
#include "app/launch.h"
#include "app/notification_listener.h"
#include "app/ph_behavior.h"
#include "app/system_events.h"
#include "engine/core/event_loop.h"
#include "ui/game.h"

namespace kelvaro {

// The order of the fields matters: `game` is built first, because the others take a reference to
// it, and destroyed last.
struct Application::Parts {
    Parts(Device& device, Settings settings, std::uint64_t seed) : game(device, std::move(settings), seed) {}

    void dispatch(const Callback& handler) const { game.device.loop.dispatch(handler); }

    Game game;
    ErrorListener errors{game};
    Features features{game};
    PHBehavior behavior{game};
    NotificationListener notifications{game};
    ConnectionWatch connection{game};
    Launch launch{game};
};

Application::Application(Device& device, Settings settings, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(device, std::move(settings), seed))
{
}

// Defaulted here, where `Parts` is complete. The header only declares it, and `unique_ptr` cannot
// delete an incomplete type.
Application::~Application() = default;

Game& Application::game() const
{
    return parts_->game;
}

Stage& Application::stage() const
{
    return game().stage;
}

void Application::start()
{
    parts_->dispatch([this] {
        parts_->launch.run();
        parts_->connection.start();
    });
}

void Application::suspend()
{
    parts_->dispatch([this] { handleSuspend(game()); });
}

void Application::resume()
{
    parts_->dispatch([this] { handleResume(game()); });
}

void Application::exit()
{
    parts_->dispatch([this] { handleExit(game()); });
}

void Application::backKey()
{
    parts_->dispatch([this] { BackManager::handleBackKey(game()); });
}

} // namespace kelvaro
