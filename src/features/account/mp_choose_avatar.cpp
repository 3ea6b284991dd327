/*
 * Edits a working copy of the player's avatar, made of an element and a colour for each category,
 * and sends it as a code when saved. The element and colour strips are refilled through goToPos(),
 * whose callback carries out the next step, so a single call on the category strip refreshes
 * everything below it and ends in updateAvatar(). The code read from the profile at each showing
 * is the reference that decides whether there is anything to save.
 */
#include "features/account/mp_choose_avatar.h"

#include "features/account/account_requests.h"
#include "features/account/controls.h"
#include "rules/text.h"
#include "services/keys.h"
#include "ui/avatar/avatar_view.h"
#include "ui/screen/top_bar.h"

#include <algorithm>

namespace kelvaro::account {
namespace {

using Others = ChoiceStrip::Others;

File previewOf(const std::string& element)
{
    const std::string name = element == "none"
                                 ? "preview_none"
                                 : replaceAll(replaceAll(element, "_composed", ""), "_notcolored", "");
    return "images/avatar/avatar_elements_previews/" + name + "@2x.png";
}

/// These are tinted to go with another category, so they offer no choice of colour.
bool hasBorrowedColor(std::size_t category)
{
    using namespace avatarPart;
    return category == mouth || category == eyebrows || category == nose || category == facialhair;
}

void addSwatch(Group& item, const LayoutFrame& strip, const AvatarColor& color)
{
    const LayoutFrame disc = strip.sub("circle");
    // A corner radius of half the width turns the square into a disc.
    item.add<Rectangle>(disc, Color::rgb(color.red, color.green, color.blue), disc.w / 2);
    item.add<Image>("images/avatar/ui/color_icn@2x.png", strip.sub("item"));
}

} // namespace

AvatarEditorScreen::AvatarEditorScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::mp_choose_avatar, Placement::BesideMenu), ui_(getFrame("ui"))
{
    addBackground(backdrops::other);
    addPreview();
    // Chooses nothing yet. The strips' callbacks end in updateAvatar(), which needs the save
    // button created below, so the first goToPos() waits for willShow().
    initScrollViews();
    TopBar& bar = addTopBar(text("CREATE_AVATAR"));
    bt_back_ = bar.addBackButton([this] { handleBack(); });
    bt_save_ = addBarButton(bar, getFrame("btn_save", screens::mp_profile), text("SAVE"), [this] {
        // `this->` is required: the bare name would mean the constructor's parameter, which the
        // lambda does not capture.
        this->game.sounds.PlayClicButtonSound();
        save();
    });
}

void AvatarEditorScreen::addPreview()
{
    const LayoutFrame place = ui_.sub("grp_avatar");
    auto& group = add<Group>(place.position());
    group.setScale(place["zoom"]);
    preview_ = group.add<AvatarView>(game.layout, actual_elements_);
    group.add<Image>("images/avatar/ui/avatar_creator_frame.png", ui_.sub("contour"));

    padlock_ = add<Image>("images/avatar/ui/locked_icn_big.png", ui_.sub("padlock"));
    auto& random = add<Button>(ui_.sub("bt_random"), [this] { drawRandomLook(); });
    random.setPictures("images/avatar/ui/btn_random.png", "images/avatar/ui/btn_random_hover.png");
    random.id = "bt_random";
}

ChoiceStrip& AvatarEditorScreen::addStrip(std::string_view frame, const File& background, Others others,
                                          std::function<void(int)> onChosen)
{
    const LayoutFrame strip = ui_.sub("scrollbars").sub(frame);
    add<Image>(background, strip.sub("bg"));
    return add<ChoiceStrip>(strip, others, std::move(onChosen));
}

// Each choice carries on downwards: a category to its element, and that to its colour.
void AvatarEditorScreen::initScrollViews()
{
    categories_ =
        addStrip("scrollbar1", "images/avatar/ui/grey_scrollbar.png", Others::Dimmed, [this](int pos) {
            category_ = static_cast<std::size_t>(pos);
            fillScrollViewWithElements();
        });
    elements_ =
        addStrip("scrollbar2", "images/avatar/ui/white_scrollbar.png", Others::Dimmed, [this](int pos) {
            // The list numbers elements and colours from 1 while strips count from 0, hence the +
            // 1 here and the - 1 in the calls of goToPos().
            actual_elements_[category_].element = pos + 1;
            fillScrollViewWithColors();
        });
    colors_ = addStrip("scrollbar3", "images/avatar/ui/white_scrollbar.png", Others::Plain, [this](int pos) {
        actual_elements_[category_].color = pos + 1;
        updateAvatar();
    });

    const LayoutFrame icon = ui_.sub("scrollbars").sub("scrollbar1").sub("item");
    // Filled once for the life of the screen, as the categories do not depend on the player or on
    // the look.
    categories_->fill(avatarPart::count, [&](Group& item, int pos) {
        item.add<Image>(
            "images/avatar/ui/" + std::string(AvatarModel::getCategoryForPos(pos)->id) + "_icn.png", icon);
    });
}

void AvatarEditorScreen::fillScrollViewWithElements()
{
    const LayoutFrame strip = ui_.sub("scrollbars").sub("scrollbar2");
    const AvatarCategory& category = AvatarModel::getElements()[category_];
    const bool wearsAll = isPremium();
    elements_->fill(category.elementCount(), [&](Group& item, int pos) {
        item.add<Image>(previewOf(category.elements[static_cast<std::size_t>(pos)]), strip.sub("item"));
        // The padlock only marks the item. It can still be chosen and seen in the preview; save()
        // is what refuses it.
        if (!wearsAll && !AvatarModel::isFreeElement(category_, pos + 1))
            item.add<Image>("images/avatar/ui/locked_icn@2x.png", strip.sub("padlock"));
    });
    // The limit keeps a stored number inside the category: with 10 elements, 12 gives position 9
    // and 3 gives position 2. The call also writes the number back and fills the colours.
    elements_->goToPos(std::min(actual_elements_[category_].element, category.elementCount()) - 1);
}

void AvatarEditorScreen::fillScrollViewWithColors()
{
    const LayoutFrame strip = ui_.sub("scrollbars").sub("scrollbar3");
    const AvatarCategory& category = AvatarModel::getElements()[category_];
    const bool isBorrowed = hasBorrowedColor(category_);
    // A borrowed colour is shown as one swatch, the category's colour with the skin's number: skin
    // colour 3 gives index 2.
    const int first =
        isBorrowed ? std::min(actual_elements_[avatarPart::skin].color, category.colorCount()) - 1 : 0;
    const int count = isBorrowed ? 1 : category.colorCount();
    colors_->fill(count, [&](Group& item, int pos) {
        const int number = first + pos;
        // With an empty colour list there is nothing to index, so the picture for "none" takes the
        // swatch's place.
        if (category.colors.empty())
            item.add<Image>(previewOf("none"), strip.sub("item"));
        else
            addSwatch(item, strip, category.colors[static_cast<std::size_t>(number)]);
    });
    // Among 8 colours, a stored 5 gives position 4. A borrowed colour has one item, so the same 5
    // gives position 0 and is stored again as 1, whatever the skin's colour.
    colors_->goToPos(std::min(actual_elements_[category_].color, count) - 1);
}

void AvatarEditorScreen::updateAvatar()
{
    preview_->show(actual_elements_);
    padlock_->isVisible = isLocked();
    // Depends on a change alone, so the button also answers for a locked look, which save() then
    // turns away.
    setAvailable(*bt_save_, isChanged());
}

void AvatarEditorScreen::drawRandomLook()
{
    game.sounds.PlayClicButtonSound();
    // Only a premium player's draw asks for all elements; for the others the default wishes apply.
    const AvatarWishes wishes = isPremium() ? AvatarWishes{.elements = AvatarElements::all} : AvatarWishes{};
    actual_elements_ = AvatarModel::getRandomAvatar(game.random, wishes).list;
    updateAvatar();
}

void AvatarEditorScreen::willShow()
{
    // On an iPad the button appears only when the profile editor was the previous screen.
    bt_back_->isVisible = !game.deviceClass.IS_IPAD || game.screens.isPrevious(screens::mp_profile);
    avatar_code_actual_ = game.store.valueForKey(keys::profil).avatar;
    const std::optional<AvatarList> stored = AvatarModel::getListFromCode(avatar_code_actual_);
    // An avatar that cannot be read as a code starts from a random look. The reference keeps the
    // stored text, so that look counts as changed and can be saved at once.
    actual_elements_ = stored ? *stored : AvatarModel::getRandomAvatar(game.random).list;
    // Starts the chain that fills the other strips and draws the preview, so it has to come after
    // the working copy and the reference are set.
    categories_->goToPos(0);
}

void AvatarEditorScreen::didShow()
{
    placeOpenOnTablet();
}

void AvatarEditorScreen::willHide()
{
    game.waitScreen.disappear();
}

bool AvatarEditorScreen::isPremium() const
{
    return game.store.valueForKey(keys::profil).premium;
}

void AvatarEditorScreen::save()
{
    // A locked look sends no request: the attempt is recorded and the editor stays open.
    if (isLocked()) {
        game.analytics.designEvent("profile:avatar:create:locked_by_premium");
        return;
    }
    game.analytics.designEvent("profile:avatar:create:save");
    // The editor is left only once the change is accepted. After a failure the working copy
    // remains, so the player can try again.
    sendAvatar(game, visit(), AvatarModel::getCodeFromList(actual_elements_),
               [this](const ServerReply& reply) {
                   if (!reply.isError) {
                       leave();
                       return;
                   }
                   game.analytics.errorEvent("saveAvatar:" + std::to_string(reply.status));
                   showNetworkError(game, reply);
               });
}

void AvatarEditorScreen::handleBack()
{
    // With nothing changed there is no question to ask.
    if (!isChanged()) {
        leave();
        return;
    }
    const auto onClosed = [this](int button) {
        constexpr int yes = 2;
        // YES is the second button. It goes through save(), so a locked look or a failed request
        // keeps the player here.
        if (button == yes) {
            save();
            return;
        }
        game.analytics.designEvent("profile:avatar:create:no_save");
        // The working copy is simply abandoned; the next willShow() loads the stored avatar again.
        leave();
    };
    game.alerts.showAlert(visit(), {.message = text("CONFIRM_CHANGE"),
                                    .buttons = {{text("NO"), AlertButton::Colour::white}, {text("YES")}},
                                    .layout = Alert::Layout::horizontal,
                                    .onClosed = onClosed});
}

// Returns to whichever screen came before, since the editor is not tied to one.
void AvatarEditorScreen::leave()
{
    game.screens.gotoScene(game.screens.previous(), game.screens.back());
}

} // namespace kelvaro::account
