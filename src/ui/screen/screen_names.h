// Every screen by name, with the type of its parameters. Those types are in "ui/params/".
#pragma once

#include <string_view>

namespace kelvaro {

// Declarations are enough here, because ScreenId uses the type only as a tag and holds no value of
// it. Code that passes or reads parameters needs the full type.
struct AccountParams;
struct CountryChoiceParams;
struct DuelResultParams;
struct DuelStartParams;
struct FriendDuelResultParams;
struct GalleryParams;
struct HomeParams;
struct LobbyParams;
struct TrainingResultParams;
struct TrainingStartParams;
struct WriteQuestionParams;

// Holds a view and owns no text, so the characters must outlive it. The constants below point to
// literals, which last as long as the program.
struct ScreenName {
    /// Also the name of the screen's layout section.
    std::string_view name;
};

// Binds a screen to its parameters at compile time: Screens::gotoScene deduces Params from the id
// and accepts only that type. An id can also be passed as a plain ScreenName; the screen is then
// opened without parameters, and Screen::params() returns defaults.
template <class Params = void>
struct ScreenId : ScreenName {
};

namespace screens {

// Screens::isOnSignInScreen() tests the current name against this prefix, so a new sign-in screen
// has to begin with it, as the next four do.
inline constexpr std::string_view signInPrefix = "scripts.scenes.connections.co";
inline constexpr ScreenId<> co_connection{{"scripts.scenes.connections.co_connection"}};
inline constexpr ScreenId<> co_create_account{{"scripts.scenes.connections.co_create_account"}};
inline constexpr ScreenId<> co_login{{"scripts.scenes.connections.co_login"}};
inline constexpr ScreenId<> co_forget_password{{"scripts.scenes.connections.co_forget_password"}};

// Other screens depend on this section too: TopBar reads its title and icon frames here, and
// addTopBar the bar's frame beside the menu.
inline constexpr ScreenId<HomeParams> home2{{"scripts.scenes.home2"}};

// Matches the three names below, but not game_friends, whose name continues with "friend_mode"
// after "scripts.scenes.".
inline constexpr std::string_view randomDuelPrefix = "scripts.scenes.game";
// Its layout section also supplies the bar of whole-width screens and the font size of the back
// button, so the spelling has to match the layout's.
inline constexpr ScreenId<> search_oponent{{"scripts.scenes.game.search_oponent"}};
inline constexpr ScreenId<DuelStartParams> game{{"scripts.scenes.game.game"}};
inline constexpr ScreenId<DuelResultParams> stats_end_game{{"scripts.scenes.game.stats_end_game"}};

inline constexpr ScreenId<> home_friends{{"scripts.scenes.home_friends"}};
inline constexpr ScreenId<LobbyParams> waiting_opponent{{"scripts.scenes.friend_mode.waiting_opponent"}};
inline constexpr ScreenId<DuelStartParams> game_friends{{"scripts.scenes.friend_mode.game_friends"}};
inline constexpr ScreenId<FriendDuelResultParams> stats_end_friends{
    {"scripts.scenes.friend_mode.stats_end_friends"}};
inline constexpr ScreenId<> stats_friends{{"scripts.scenes.friend_mode.stats_friends"}};

inline constexpr ScreenId<AccountParams> ma_account{{"scripts.scenes.options.my_account.ma_account"}};
inline constexpr ScreenId<> about{{"scripts.scenes.options.my_account.about"}};
inline constexpr ScreenId<CountryChoiceParams> mp_profile{{"scripts.scenes.options.my_profile.mp_profile"}};
inline constexpr ScreenId<> mp_choose_avatar{{"scripts.scenes.options.my_profile.mp_choose_avatar"}};
inline constexpr ScreenId<CountryChoiceParams> mp_countries{
    {"scripts.scenes.options.my_profile.mp_countries"}};
inline constexpr ScreenId<> submit_question{{"scripts.scenes.options.ideas.submit_question"}};
inline constexpr ScreenId<WriteQuestionParams> write_question{
    {"scripts.scenes.options.ideas.write_question"}};
inline constexpr ScreenId<> he_categories{{"scripts.scenes.options.help.he_categories"}};

inline constexpr ScreenId<> tr_choose{{"scripts.scenes.options.training.tr_choose"}};
inline constexpr ScreenId<TrainingStartParams> tr_game{{"scripts.scenes.options.training.tr_game"}};
inline constexpr ScreenId<TrainingResultParams> tr_stats{{"scripts.scenes.options.training.tr_stats"}};
inline constexpr ScreenId<> tutorial{{"scripts.scenes.options.tutorial.tutorial"}};
inline constexpr ScreenId<> stats{{"scripts.scenes.stats.stats"}};
inline constexpr ScreenId<GalleryParams> gallery{{"scripts.scenes.stats.gallery"}};

} // namespace screens
} // namespace kelvaro
