/*
 * Keeps a small counter on disk that decides when to ask for a rating, and writes it anew from the
 * player's answer.
 */
#include "features/home/rating_prompt.h"

#include "engine/device/native_ui.h"
#include "rules/text.h"
#include "ui/game.h"

namespace kelvaro::home {
namespace {

// Must match the order of the buttons in showRatingPrompt(), counted from one.
enum Choice { rateNow = 1, rateLater = 2 };

constexpr int neverAgain = -1;
constexpr int duelsUntilReminder = 5;

/// Holds the number of duels until the prompt is due.
File counterFile()
{
    return {Folder::Documents, "next_vote"};
}

void writeCounter(Files& files, std::int64_t duels)
{
    files.write(counterFile(), std::to_string(duels));
}

} // namespace

bool isRatingDue(Files& files, int nbWins, Occasion occasion)
{
    const std::optional<std::string> content = files.read(counterFile());
    if (!content)
        return nbWins > 0;
    // 0 is due and stays so until answered; below 0, or unreadable, is never due. With 5 stored,
    // five returns from a duel count down to 0 and the sixth is due.
    const std::int64_t duelsToGo = parseWholeNumber(trim(*content)).value_or(neverAgain);
    if (duelsToGo <= 0)
        return duelsToGo == 0;
    if (occasion == Occasion::afterSeason)
        return true;
    writeCounter(files, duelsToGo - 1);
    return false;
}

void showRatingPrompt(Game& game, int nbWins)
{
    Alert prompt{.title = game.texts.string("RATE_TITLE"),
                 .message = game.texts.string("RATE_DESCRI"),
                 .buttons = {{game.texts.string("RATE_YES")},
                             {game.texts.string("RATE_LATER"), AlertButton::Colour::white}}};
    if (nbWins != 1)
        prompt.buttons.emplace_back(game.texts.string("RATE_NO"), AlertButton::Colour::white);
    // Any answer but the second button, a rating included, stores neverAgain and so ends the
    // prompts.
    prompt.onClosed = [&device = game.device](int choice) {
        writeCounter(device.files, choice == rateLater ? duelsUntilReminder : neverAgain);
        if (choice == rateNow)
            device.native.showRatingPrompt();
    };
    game.alerts.showAlert(game.lifetime, std::move(prompt));
}

} // namespace kelvaro::home
