/*
 * Assembles the server's parts and passes the host's calls on to them. HTTP requests go to the
 * router, socket events to the channel service and wake-ups to the timers, while profile edits
 * pass through the storage writer and report back on the core's thread. The parts live in one
 * Services object and hold references to each other, so their order of construction matters.
 */
#include "server/core/core.h"

#include "server/core/api/context.h"
#include "server/core/channels/channel_service.h"
#include "server/core/support/files.h"
#include "server/core/support/secrets.h"

#include <stdexcept>

namespace kelvaro::server {

std::shared_ptr<const QuestionBank> loadQuestionBank(const std::string& assetsFolder)
{
    const std::string path = assetsFolder + "/server/questions.json";
    const std::optional<std::string> json = readFile(path);
    if (!json)
        throw std::runtime_error("cannot read " + path);
    return std::make_shared<const QuestionBank>(*json);
}

namespace {

/// A connection of its own for the reads that leave the core's thread, when the database is a file.
std::unique_ptr<OffThreadReader> readerFor(const Settings& settings, Storage& storage)
{
    // An in-memory SQLite database belongs to its own connection, so a second one would see an
    // empty database. The null result is passed on to the channel service.
    if (settings.databaseFile == ":memory:")
        return nullptr;
    auto reader = std::make_unique<OffThreadReader>(settings, *storage.ownStandings);
    // Makes SQLite refuse writes on this connection, which leaves changes to the storage writer.
    reader->storage.database.executeScript("PRAGMA query_only = ON");
    reader->storage.database.cacheForReading();
    return reader;
}

} // namespace

struct Core::Services {
    Services(Settings given, Host& runner) : settings(std::move(given)), host(runner) {}

    /// A failure of storage ends one socket's turn, not the server.
    template <class Action>
    void shielded(Action action)
    {
        // Catches what derives from std::exception; anything else passes through to the host.
        try {
            action();
        } catch (const std::exception& failure) {
            host.log(failure.what());
        }
    }

    // Members are built in the order they are declared and destroyed in reverse. Each one may use
    // only those above it in its initializer, so moving a line up can hand out a reference to
    // something not yet built.
    Settings settings;
    Host& host;
    Random random{settings.seed};
    Timers timers{host};
    Storage storage{settings, host};
    StorageWriter writer{settings, host, storage};
    QuestionSource questions{settings, storage, writer, random, host};
    Sockets sockets{host, timers};
    Presence presence{storage, sockets, timers};
    DuelMaker maker{storage, questions, random, host};
    Duels duels{storage, writer, maker, presence, sockets, timers, host};
    Lobby lobby{storage, presence, duels, timers};
    std::unique_ptr<OffThreadReader> reader = readerFor(settings, storage);
    ChannelService channels{settings, host, sockets, presence, lobby, duels, writer, reader.get()};
    Context context{settings, host, storage, writer, questions, presence, duels, lobby};
    Router router{storage.credentials, writer, sockets, host};
};

Core::Core(Settings settings, Host& host) : services_(std::make_unique<Services>(std::move(settings), host))
{
    prepareSecrets();
    // The functions must share one signature for this list to compile, so a new group of routes
    // has to take the router and the context too.
    for (const auto addRoutes : {addSignInRoutes, addProfileRoutes, addFriendRoutes, addGiftRoutes,
                                 addLadderRoutes, addGameRoutes, addFileRoutes, addExperimentRoutes})
        addRoutes(services_->router, services_->context);
    if (services_->settings.socialStandIn)
        addSocialRoutes(services_->router, services_->context);
}

// Defined here because the unique_ptr needs the complete Services type to delete it, and the
// header only declares that type.
Core::~Core() = default;

void Core::handleRequest(const HttpRequest& request, const Respond& respond)
{
    services_->router.handle(request, respond);
}

void Core::socketOpened(SocketId socket, std::string_view target)
{
    services_->channels.opened(socket, target);
}

void Core::textReceived(SocketId socket, std::string_view text)
{
    services_->shielded([&] { services_->channels.received(socket, text); });
}

void Core::socketClosed(SocketId socket)
{
    services_->shielded([&] { services_->channels.closed(socket); });
}

void Core::wake()
{
    services_->timers.runDue();
}

// An unknown name gives nullopt.
std::optional<UserProfile> Core::profileOf(std::string_view username)
{
    const std::optional<UserId> user = services_->storage.accounts.idOfName(username);
    return user ? std::optional(services_->presence.wholeProfile(*user)) : std::nullopt;
}

void Core::editProfile(std::string_view username, const std::function<void(UserProfile&)>& edit)
{
    // For an unknown name, value() throws std::bad_optional_access here, before any write is
    // queued.
    const UserId user = services_->storage.accounts.idOfName(username).value();
    // The edit is captured by copy because the host may run the write after this call has
    // returned, possibly on another thread. The profile is read inside the write, so the edit
    // starts from what earlier writes have stored.
    services_->writer.write(
        [user, edit](Storage& storage) {
            UserProfile profile = storage.accounts.profile(user);
            edit(profile);
            storage.accounts.save(profile);
        },
        [this, user](const std::exception_ptr& failure) {
            // After a failure the player is sent nothing; the profile goes out only once the
            // change is stored.
            if (failure)
                return services_->host.log("a profile could not be edited");
            services_->presence.sendProfile(user);
        });
}

} // namespace kelvaro::server
