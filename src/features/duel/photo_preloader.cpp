/*
 * Downloads a game's photos in parallel and hands them over together or not at all. Each reply
 * goes to formatPicture, which counts a finished photo or turns to countFailure, and that either
 * asks again or gives up the whole batch. Pictures gather in downloaded_ until customLength_
 * equals the number of addresses.
 */
#include "features/duel/photo_preloader.h"

#include "engine/device/network.h"
#include "rules/outside_values.h"
#include "ui/game.h"

namespace kelvaro::duel {

std::string photoIdFromUrl(std::string_view address)
{
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole address is taken as
    // the name.
    const std::string_view name = address.substr(address.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind(".jpg")));
}

PhotoAddresses photoAddresses(const std::vector<QuestionRecord>& questions, std::optional<Category> category)
{
    PhotoAddresses addresses;
    for (std::size_t round = 0; round < questions.size(); ++round) {
        if (category.value_or(questions[round].type) == Category::photos)
            addresses[round] = questions[round].question;
    }
    return addresses;
}

PhotoPreloader::PhotoPreloader(Game& game) : game_(game), downloads_(game.device.loop) {}

void PhotoPreloader::load(PhotoAddresses addresses, Listener listener)
{
    cancel();
    addresses_ = std::move(addresses);
    listener_ = std::move(listener);
    // Indexed by round, not by photo: photos for rounds 1 and 4 make five slots, and the others
    // stay null.
    downloaded_.assign(addresses_.empty() ? 0 : addresses_.rbegin()->first + 1, nullptr);
    customLength_ = 0;
    failedDL_.clear();
    deadlines_.clear();
    for (const auto& entry : addresses_) {
        deadlines_[entry.first] = game_.clock.running() + photoTime;
        download(entry.first);
    }
    deliverWhenComplete();
}

void PhotoPreloader::download(std::size_t round)
{
    // A retry gets only the time left: 10 seconds into the 15, it may take 5 rather than 8.
    const Millis left = deadlines_.at(round) - game_.clock.running();
    game_.device.network.request(
        {.url = addresses_.at(round), .timeout = std::min(attemptTime, left)},
        downloads_.guard([this, round](const HttpReply& reply) { formatPicture(round, reply); }));
}

void PhotoPreloader::formatPicture(std::size_t round, const HttpReply& reply)
{
    const File file{Folder::Temporary, fileNameFor(photoIdFromUrl(addresses_.at(round)) + ".jpg")};
    if (reply.isSuccess() && game_.device.files.write(file, reply.body))
        downloaded_[round] = game_.stage.picture(file);
    // Testing the slot treats a failed request, a failed write and an unusable picture alike.
    if (!downloaded_[round]) {
        countFailure(round);
        return;
    }
    ++customLength_;
    if (listener_.onProgress)
        listener_.onProgress(customLength_);
    deliverWhenComplete();
}

void PhotoPreloader::countFailure(std::size_t round)
{
    if (++failedDL_[round] < attemptsPerPhoto && game_.clock.running() < deadlines_.at(round)) {
        download(round);
        return;
    }
    cancel();
    // The listener is emptied before the call, so a callback that starts a new load keeps the
    // listener it sets.
    if (const Callback onFailed = std::exchange(listener_, {}).onFailed)
        onFailed();
}

void PhotoPreloader::deliverWhenComplete()
{
    if (!isComplete())
        return;
    game_.variables.downloaded = std::exchange(downloaded_, {});
    if (const Callback onLoaded = std::exchange(listener_, {}).onLoaded)
        onLoaded();
}

} // namespace kelvaro::duel
