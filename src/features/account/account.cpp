/*
 * Connects the account feature to the game: one function ties eight screen names to their classes,
 * the other replaces the side menu held in game.option_view.
 */
#include "features/account/account.h"

#include "features/account/about.h"
#include "features/account/he_categories.h"
#include "features/account/ma_account.h"
#include "features/account/mp_choose_avatar.h"
#include "features/account/mp_countries.h"
#include "features/account/mp_profile.h"
#include "features/account/option.h"
#include "features/account/submit_question.h"
#include "features/account/write_question.h"

namespace kelvaro::account {

void defineScreens(Screens& table)
{
    table.define<AccountScreen>(screens::ma_account);
    table.define<ProfileScreen>(screens::mp_profile);
    table.define<AvatarEditorScreen>(screens::mp_choose_avatar);
    table.define<CountryScreen>(screens::mp_countries);
    table.define<QuestionCategoryScreen>(screens::submit_question);
    table.define<WriteQuestionScreen>(screens::write_question);
    table.define<HelpScreen>(screens::he_categories);
    table.define<AboutScreen>(screens::about);
}

void rebuildSideMenu(Game& game)
{
    // The old menu goes first; once option_view points to the new one, nothing here could reach
    // the old one to remove it.
    game.option_view.remove();
    game.option_view = game.layers.backdrop.add<OptionMenu>(game);
    game.option_view->toBack();
}

} // namespace kelvaro::account
