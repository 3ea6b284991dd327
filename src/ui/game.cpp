/*
 * Puts a game together in its constructor: the services as the base, then the stage, then its
 * layers, then the views that live on them. Members are initialised in the order of their
 * declaration in Game, so moving one there can make another use it too early.
 */
#include "ui/game.h"

#include "services/font_distributor.h"

namespace kelvaro {
namespace {

Layers prepare(Stage& stage, const DeviceClass& deviceClass)
{
    using FontDistributor::Key;
    // Fonts and image variants are set before any group exists, so whatever is later added to the
    // layers finds them in place.
    stage.graphics().useFont(FontDistributor::getFont(Key::h), FontDistributor::getFont(Key::fallback));
    stage.graphics().useImageVariants(deviceClass.imageVariants);
    Group& root = stage.root();
    // Braces evaluate from left to right, so the groups are added in the order of the fields of
    // Layers, back to front.
    return {root.add<Group>(), root.add<Group>(), root.add<Group>(), root.add<Group>(), root.add<Group>()};
}

} // namespace

Game::Game(Device& device, Settings settings, std::uint64_t seed)
    : Services(device, std::move(settings), seed), stage(device, deviceClass.content),
      layers(prepare(stage, deviceClass)), screens(*this, layers.screens), alerts(*this),
      popups(*this, layers.modal), waitScreen(layers.modal.add<WaitScreen>(layout)),
      lostConnection(layers.connection.add<LostConnectionAlertView>(*this))
{
}

} // namespace kelvaro
