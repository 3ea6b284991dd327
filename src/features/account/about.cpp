/*
 * Lays out the about screen from named layout frames: a card with a picture, the logo and three
 * link buttons, and a top bar whose back button shares handleBack. The labels and addresses are
 * read once, while the screen is built.
 */
#include "features/account/about.h"

#include "engine/device/native_ui.h"
#include "ui/kit/buttons.h"
#include "ui/kit/custom_text.h"
#include "ui/params/account_params.h"
#include "ui/screen/top_bar.h"

#include <array>

namespace kelvaro::account {

AboutScreen::AboutScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::about, Placement::BesideMenu)
{
    addBackground(backdrops::other);
    auto& card = add<Group>(getFrame("grp_buttons").position());
    sliceImage::newImage(card, "images/help/bg_txt.png", getFrame("bg_buttons"));
    card.add<Image>("images/logo.png", getFrame("logo"));
    addLinks(card);
    addTopBar(text("ABOUT")).addBackButton([this] { handleBack(); });
}

void AboutScreen::addLinks(Group& card)
{
    struct Link {
        const char* id;
        std::string label;
        std::string url;
    };
    const std::array<Link, 3> links{{{"term_use", text("TERM_USE"), game.settings.termsUrl},
                                     {"privacy", text("PRIVACY"), game.settings.privacyUrl},
                                     {"image_credits", text("IMAGE_CREDITS"), game.settings.creditsUrl}}};

    LayoutFrame frame = getFrame("btns");
    // The size found for one label is passed on to the next, and the three buttons then share the
    // last result.
    for (const Link& link : links)
        frame.font = customText::fontSize(stage(), link.label, frame["lb_w"], frame.font);
    for (const Link& link : links) {
        // The address is copied into the handler, because links is gone by the time of a tap.
        const auto open = [this, url = link.url] {
            game.sounds.PlayClicButtonSound();
            stage().native().openUrl(url);
        };
        addPictureButton(card, {"images/about/btn.png", "images/about/btn_hover.png"},
                         frame.at({frame.x, frame.sub(link.id).y}), link.label, open)
            .id = link.id;
    }
}

void AboutScreen::handleBack()
{
    // Only a return to the account screen passes options, with except set on devices that are not
    // IS_IPAD.
    if (game.screens.isPrevious(screens::ma_account))
        game.screens.gotoScene(screens::ma_account, game.screens.back(),
                               {.except = !game.deviceClass.IS_IPAD});
    else
        game.screens.gotoScene(game.screens.previous(), game.screens.back());
}

} // namespace kelvaro::account
