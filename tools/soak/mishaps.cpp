#include "soak/mishaps.h"

namespace kelvaro::rig {

void Mishaps::heal(Player& player)
{
    FakeNetwork& network = player.phone.network;
    network.latency = 10ms;
    network.intercept = {};
    network.filterIncoming = {};
    network.setOnline(true);
    if (!world_.server.isRunning())
        world_.server.start();
}

void Mishaps::strike(Player& player, Garbling garbling)
{
    FakeNetwork& network = player.phone.network;
    heal(player);
    const int dice = random_.between(1, 100);
    if (dice <= 20)
        network.latency = Millis(random_.between(50, 2500));
    else if (dice <= 30)
        loseRequests(network);
    else if (dice <= 40)
        network.cutConnections();
    else if (dice <= 47)
        network.setOnline(false);
    else if (dice <= 50)
        world_.server.stop();
    else if (dice <= 75 && garbling == Garbling::Sometimes)
        garbleTraffic(network);
}

// Either the request or only its reply is lost.
void Mishaps::loseRequests(FakeNetwork& network)
{
    network.intercept = [this](const HttpRequest& request, const Backend::Respond& respond) {
        const int dice = random_.between(1, 10);
        if (dice == 1)
            respond({500, "<html>Bad gateway</html>"});
        else if (dice == 2)
            world_.server.handle(request, [](const HttpReply&) {});
        return dice <= 3;
    };
}

void Mishaps::garbleTraffic(FakeNetwork& network)
{
    network.filterIncoming = [this](std::string& text) {
        garble(text);
        return true;
    };
    network.intercept = [this](const HttpRequest& request, const Backend::Respond& respond) {
        world_.server.handle(request, [this, respond](HttpReply reply) {
            garble(reply.body);
            respond(std::move(reply));
        });
        return true;
    };
}

// Most changes leave the JSON valid, since broken JSON never gets past the decoder.
void Mishaps::garble(std::string& text)
{
    static const std::array<std::string, 9> values{"null", "-1", "0",    "1e99", "2147483647",
                                                   "[]",   "{}", "true", "0.5"};
    if (text.empty() || random_.unit() < 0.6)
        return;
    const std::size_t at = random_.index(text.size());
    const std::size_t colon = text.find(':', at);
    const std::size_t end = text.find_first_of(",}", colon);
    const int dice = random_.between(1, 10);
    if (dice == 1)
        text.resize(at);
    else if (dice <= 3 || end == std::string::npos)
        text[at] = static_cast<char>(random_.between(0, 255));
    else
        text.replace(colon + 1, end - colon - 1, random_.pick(values));
}

} // namespace kelvaro::rig
