#include "app/application.h"

#include "app/features.h"
#include "ui/game.h"

namespace kelvaro {

struct Application::Parts {
    Parts(Device& device, Settings settings, std::uint64_t seed)
        : game(device, std::move(settings), seed), features(game)
    {
    }

    Game game;
    Features features;
};

Application::Application(Device& device, Settings settings, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(device, std::move(settings), seed))
{
}

Application::~Application() = default;

Game& Application::game() const
{
    return parts_->game;
}

Stage& Application::stage() const
{
    return game().stage;
}

void Application::start() {}
void Application::suspend() {}
void Application::resume() {}
void Application::exit() {}
void Application::backKey() {}

} // namespace kelvaro
