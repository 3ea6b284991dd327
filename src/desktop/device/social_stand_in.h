// Stands in for the social network: small dialogs, backed by the companion server.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/files.h"
#include "engine/device/network.h"
#include "engine/device/plugins.h"

class QString;

namespace kelvaro::desktop {

class StageWindow;

class SocialStandIn final : public SocialPlugin {
public:
    /// `url` is the base of the server's stand-in. The session is remembered among the documents.
    SocialStandIn(std::string url, Network& network, Files& files, StageWindow& window, Post post);

    void login(const std::string& appId, const std::vector<std::string>& permissions, Done done) override;
    void logout(Done done) override;
    void request(const std::string& path, const std::string& method, const Parameters& parameters,
                 Done done) override;
    void showDialog(const std::string& kind, const Parameters& parameters, Done done) override;

    /// The dialogs speak the game's language once they have its texts, and English until then.
    using Texts = std::function<std::string(std::string_view key)>;
    void setTexts(Texts texts) { texts_ = std::move(texts); }

private:
    QString text(std::string_view key, const char* english) const;
    void askName(const Done& done);
    void logInAs(const std::string& name, const Done& done);
    void send(const std::string& method, const std::string& path, const Parameters& parameters,
              std::function<void(const HttpReply&)> done);
    void cancel(const Done& done);
    std::string token() const;

    std::string url_;
    Network& network_;
    Files& files_;
    StageWindow& window_;
    Post post_;
    Texts texts_;
};

} // namespace kelvaro::desktop
