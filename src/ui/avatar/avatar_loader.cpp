/*
 * Finds or makes the picture file of an avatar and tells a listener the outcome. `GET_AVATAR`
 * answers at once when a usable file exists, passes anything that is not a drawing code to
 * `download`, and otherwise queues an order. `drawNext` works through `orders_` from the front,
 * once a frame, and `drawSome` may spread one order over several frames. The frame callback starts
 * with the first order and is cancelled when the queue is empty.
 */
#include "ui/avatar/avatar_loader.h"

#include "engine/device/network.h"
#include "engine/display/stage.h"
#include "rules/outside_values.h"
#include "services/services.h"
#include "ui/avatar/avatar_view.h"

namespace kelvaro {
namespace {

using State = AvatarPicture::State;

// How long an order waits after it was placed or last postponed before its drawing may begin.
constexpr Millis drawingDelay = 100ms;
/// Each takes a couple of milliseconds the first time, and a face has up to a dozen.
constexpr int newLayersAFrame = 3;
/// The size of the layers' own pictures: fewer pixels would blur a drawing, and more would only cost time.
constexpr double savedPixels = 400;
// 4 * 2^20 bytes, which is 4 MiB.
constexpr std::size_t largestDownload = std::size_t{4} << 20U;
constexpr std::string_view keptPrefix = "facebook_";

Folder folderFor(Keep keep)
{
    return keep == Keep::Yes ? Folder::Documents : Folder::Temporary;
}

/// Named by the code written afresh, since the first piece of the code that came in may be anything.
File drawingOf(const AvatarList& look, Keep keep)
{
    return {folderFor(keep), AvatarModel::getCodeFromList(look) + ".jpg"};
}

} // namespace

AvatarLoader::AvatarLoader(Stage& stage, Services& services)
    : stage_(stage), services_(services), scope_(stage.loop())
{
}

void AvatarLoader::GET_AVATAR(Scope& owner, const std::string& avatar, Keep keep, Listener listener)
{
    const auto look = AvatarModel::getListFromCode(avatar);
    // A drawing has exactly one possible file. Kept downloads are not named by their address, so
    // the first usable one answers for whatever address is asked; without `Keep::Yes` there is no
    // candidate and the picture is fetched again.
    const auto candidates = look                ? std::vector{drawingOf(*look, keep)}
                            : keep == Keep::Yes ? keptPictures()
                                                : std::vector<File>();
    for (const File& file : candidates) {
        if (isPicture(file))
            return listener({State::Ready, file});
    }
    if (!look)
        return download(owner, avatar, keep, listener);
    // `candidates` cannot be empty here, since a decoded look always puts one file into it.
    orders_.push_back({*look, candidates.front(), services_.clock.running() + drawingDelay, owner.lifetime(),
                       std::move(listener)});
    if (!drawing_.isActive())
        drawing_ = scope_.eachFrame([this] { drawNext(); });
}

void AvatarLoader::postponeDrawing()
{
    // Every order is moved, so the due times still rise from front to back and `drawNext` needs to
    // test only the front.
    for (Order& order : orders_)
        order.due = services_.clock.running() + drawingDelay;
}

void AvatarLoader::deleteKeptDrawing(const std::string& avatar)
{
    if (const auto look = AvatarModel::getListFromCode(avatar))
        services_.device.files.remove(drawingOf(*look, Keep::Yes));
}

void AvatarLoader::deleteKeptPictures()
{
    for (const File& file : keptPictures())
        services_.device.files.remove(file);
}

// A frame decodes a few layers' pictures and draws at most one avatar, so that neither a long list of players
// nor a single face whose pictures are new can stall the screen.
void AvatarLoader::drawNext()
{
    bool hasDrawn = false;
    // Orders whose owner has gone, or whose file an earlier order has made meanwhile, cost no
    // drawing, so several of them can be finished in one frame.
    while (!hasDrawn && !orders_.empty() && orders_.front().due <= services_.clock.running()) {
        Order& order = orders_.front();
        bool isReady = true;
        if (!order.owner.expired() && !isPicture(order.file)) {
            const std::optional<bool> drawn = drawSome(order);
            // Some layers are not ready yet: the order stays at the front, and the next frame goes
            // on from its `readyLayers`.
            if (!drawn)
                break;
            hasDrawn = true;
            isReady = *drawn;
        }
        // Moved out and removed before the listener runs, because `order` refers into the queue
        // and a listener may call `GET_AVATAR`, which adds to it.
        const Order done = std::move(order);
        orders_.pop_front();
        if (!done.owner.expired())
            done.listener(isReady ? AvatarPicture{State::Ready, done.file} : AvatarPicture{State::Failed});
    }
    if (orders_.empty())
        drawing_.cancel();
}

std::optional<bool> AvatarLoader::drawSome(Order& order)
{
    AvatarView view(stage_, services_.layout, order.look);
    const double pixelsPerUnit = services_.device.info.pixels.w / stage_.size().w;
    // Makes the view `savedPixels` wide on the screen. With 800 pixels across a stage of 400 units
    // there are 2 pixels a unit, so a view 100 units wide is scaled by 400 / 2 / 100 = 2.
    view.setScale(savedPixels / pixelsPerUnit / view.localBounds().width());
    const DisplayList layers = stage_.captureList(view);
    // Only layers for which `prepare` returns true count towards the limit. Seven such layers take
    // three frames: 0 to 2, 3 to 5, then 6 and the capture. The limit is tested before a layer is
    // prepared, so none is skipped.
    for (int newLayers = 0; order.readyLayers < layers.size(); ++order.readyLayers) {
        if (newLayers == newLayersAFrame)
            return std::nullopt;
        if (stage_.graphics().prepare(std::span(layers).subspan(order.readyLayers, 1)))
            ++newLayers;
    }
    return stage_.capture(view, order.file);
}

void AvatarLoader::download(Scope& owner, const std::string& address, Keep keep, const Listener& listener)
{
    if (!isWebAddress(address))
        return listener({State::Failed});
    // The counter keeps apart two downloads that begin at the same clock reading.
    const File file{folderFor(keep), std::string(keep == Keep::Yes ? keptPrefix : "other") +
                                         std::to_string(services_.clock.running().count()) + "_" +
                                         std::to_string(++downloads_) + ".jpg"};
    const auto onReply = [this, file, listener](const HttpReply& reply) {
        Files& files = services_.device.files;
        // The body has to be written before `isPicture` can judge it, so a reply that turns out
        // not to be a picture leaves a file, which is removed below.
        if (reply.isSuccess() && files.write(file, reply.body) && isPicture(file))
            return listener({State::Ready, file});
        files.remove(file);
        listener({State::Failed});
    };
    // Guarded by both scopes, since the handler uses this loader as well as the owner's listener.
    services_.device.network.request({.url = address, .maxBytes = largestDownload},
                                     scope_.guard(owner.guard(onReply)));
    listener({State::Downloading});
}

std::vector<File> AvatarLoader::keptPictures() const
{
    std::vector<File> kept;
    for (const std::string& name : services_.device.files.list({Folder::Documents, ""})) {
        if (name.find(keptPrefix) != std::string::npos)
            kept.emplace_back(Folder::Documents, name);
    }
    return kept;
}

bool AvatarLoader::isPicture(const File& file) const
{
    return stage_.picture(file) != nullptr;
}

} // namespace kelvaro
