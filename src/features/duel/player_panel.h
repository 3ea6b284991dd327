// One player's half of the versus intro: avatar, name, record and country. Its origin is the avatar's centre.
#pragma once

#include "engine/display/group.h"
#include "services/layout.h"
#include "ui/avatar/avatar_loader.h"
#include "ui/kit/label.h"

namespace kelvaro {
struct Game;
class Image;
class RoundAvatar;
} // namespace kelvaro

namespace kelvaro::duel {

/// The player stands on the left and the opponent, mirrored, on the right.
enum class Seat { Player, Opponent };

/// A player as the screens before a duel present them.
struct Contestant {
    std::string username;
    std::string avatar;
    /// Ready to show, such as "31-2-17".
    std::string record;
    /// A code in either case. Empty or unknown, it shows no flag.
    std::string country;
};

class PlayerPanel : public Group {
public:
    PlayerPanel(Stage& stage, Game& game, const LayoutFrame& frame, Seat seat, const Contestant& who);

    /// Shows someone else at once.
    void show(const Contestant& who);

    /// The avatar and the flag on show fade away over these.
    void fadeTo(const std::string& avatar, std::string_view country, Millis time);

    DisplayObject& avatar() const;
    DisplayObject& name() const;

private:
    Label& addLabel(double inset, double row, double font, Fit fit = Fit::Line);
    void addAvatar(const std::string& avatar);
    void addFlag(std::string_view country);
    Box iconBox(double row, Size size) const;

    Game& game_;
    LayoutFrame frame_;
    Seat seat_;
    /// From the avatar towards the texts: 1 or -1.
    double direction_;
    Label& name_;
    Label& record_;
    Label& country_;
    /// What the shuffle replaces.
    Group& pictures_;
    Ref<RoundAvatar> avatar_;
    Ref<Image> flag_;
};

} // namespace kelvaro::duel
