// Matchmaking: asks the server for an opponent and shuffles faces until there is one.
#pragma once

#include "features/duel/pre_duel_screen.h"

namespace kelvaro::duel {

class MatchmakingScreen : public PreDuelScreen {
public:
    MatchmakingScreen(Stage& stage, Game& game);

private:
    /// How far the report of a computer opponent's dress has got.
    enum class BotReportState { START, SEND };

    void willShow() override;
    void didShow() override;
    void willHide() override;
    void leave() override;
    void handleFailure(Failure failure) override;
    bool opponentIsReady() const override { return sendBotInformations_ == BotReportState::SEND; }

    void start();
    void tryConnection();
    void handleMatchmaking(const ServerReply& reply);
    void declineLastGame();
    void askForUpdate();
    void showAlertViewToRetry(const std::string& title, const std::string& message);
    void retry();

    void handleGameCreated();
    void dressComputerOpponent();

    void launchSearchAnim();
    void resumeShuffle();
    void avatarAnimStep();
    void drawStranger();
    void reveal();
    Contestant player() const;

    BotReportState sendBotInformations_ = BotReportState::SEND;
    /// The face and the country that the shuffle shows.
    Contestant stranger_;
    bool searchStopped_ = false;
    /// Whether the view has gone past the shuffle, so that another search needs a new one.
    bool viewIsSpent_ = false;
    /// A step of the shuffle is to come. The first that finds the search stopped clears this.
    bool isShuffling_ = true;
    Task nextStep_;
};

} // namespace kelvaro::duel
