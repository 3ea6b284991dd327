/*
 * Both helpers work by taking the phone's one incoming filter, which rewrites a duel's frame
 * before the game reads it. A later call replaces the earlier edit, so forceCategory and an edit
 * of one's own don't add up.
 */
#include "rig/world/duel_setup.h"

#include "rig/world/test_server.h"
#include "rules/events.h"
#include "server/core/content/question_bank.h"

namespace kelvaro::rig {

void editCreatedDuels(Player& player, std::function<void(GameCreated&)> edit)
{
    player.phone.network.filterIncoming = [edit = std::move(edit)](std::string& text) {
        std::optional<ChannelFrame> frame = decodeFrame(text);
        if (frame && frame->event == events::gameCreated.name) {
            GameCreated duel = decode<GameCreated>(frame->data).value();
            edit(duel);
            frame->data = encode(duel);
            text = encodeFrame(*frame, DataForm::text);
        }
        // True lets the text through, changed or not.
        return true;
    };
}

void forceCategory(Player& player, Category category)
{
    // The host is read once, here, so a later change of the setting doesn't reach the questions.
    editCreatedDuels(player, [category, host = player.settings.GAME_URL](GameCreated& duel) {
        // The same questions for everyone who asks for that category.
        Random random(1);
        duel.category = category;
        duel.data = sharedBank()->draw({.categories = {&category, 1}}, random, host);
    });
}

} // namespace kelvaro::rig
