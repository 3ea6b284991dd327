#include "rig/world/world.h"

#include "rules/avatar_model.h"
#include "rules/replies.h"
#include "rules/requests.h"

namespace kelvaro::rig {

World::World(const WorldOptions& options)
    : server(timeline, options.server, options.seed), device_(options.device), random_(options.seed)
{
}

World::~World() = default;

Player& World::newDevice(const std::optional<DeviceOptions>& device)
{
    Player& player = players_.emplace_back(timeline, server, device.value_or(device_), random_.next());
    player.phone.device.info.deviceId += '-' + std::to_string(players_.size());
    return player;
}

std::string World::makeAccount(const std::string& name, const PlayerOptions& options)
{
    const SignUpRequest signUp{.username = name,
                               .password = password,
                               .avatarId = AvatarModel::getRandomAvatar(random_, {AvatarElements::free}).code,
                               .country = options.device.value_or(device_).country};
    std::string token = decode<SessionReply>(server.call("POST", "/users", encode(signUp)))->token;
    if (options.social) {
        auto session =
            decode<Parameters>(server.call("POST", "/social/login", encode(Parameters{{"name", name}})));
        server.call("PUT", "/users/me/facebook", encode(LinkFacebookRequest{(*session)["access_token"]}),
                    token);
    }
    if (options.premium)
        server.editProfile(name, [](UserProfile& profile) { profile.premium = true; });
    if (options.edit)
        server.editProfile(name, options.edit);
    return token;
}

Player& World::returning(const std::string& name, const PlayerOptions& options)
{
    Player& player = newDevice(options.device);
    player.name = name;
    player.token = makeAccount(name, options);
    player.phone.social.name = options.social ? name : "";

    NSUserDefault store(player.phone.files);
    store.setObjectForKey(keys::tutorial, true);
    store.setObjectForKey(keys::usk, player.token);
    store.setObjectForKey(keys::profil, server.profileOf(name));
    store.synchronize();
    return player;
}

Player& World::signedIn(const std::string& name, const PlayerOptions& options)
{
    return returning(name, options).launch().expectScreen(screens::home2).wait(500ms);
}

std::pair<Player&, Player&> World::twoFriends(const PlayerOptions& options)
{
    Player& first = returning("Camille", options);
    Player& second = returning("marco_88", options);
    befriend(first.token, second.name);
    befriend(second.token, first.name);
    for (Player* player : {&first, &second})
        player->launch().expectScreen(screens::home2).wait(500ms);
    return {first, second};
}

void World::befriend(const std::string& token, const std::string& name)
{
    server.call("POST", "/friends", encode(AddFriendRequest{.friends = {name}}), token);
}

} // namespace kelvaro::rig
