// Fetches the photos of a coming game, so that no round waits on the network.
#pragma once

#include "engine/core/scope.h"
#include "engine/display/display_list.h"
#include "rules/duel.h"

#include <map>

namespace kelvaro {
struct Game;
struct HttpReply;
} // namespace kelvaro

namespace kelvaro::duel {

/// The name of the photo's file, without its ending.
std::string photoIdFromUrl(std::string_view address);

/// The addresses of the photos by round, from 0.
using PhotoAddresses = std::map<std::size_t, std::string>;

/// The photos of a game of one category. Without a category each question's own type decides.
PhotoAddresses photoAddresses(const std::vector<QuestionRecord>& questions, std::optional<Category> category);

class PhotoPreloader {
public:
    static constexpr int attemptsPerPhoto = 4;
    /// How long one attempt may take, and how long all of a photo's attempts together.
    static constexpr Millis attemptTime = 8s;
    static constexpr Millis photoTime = 15s;

    /// Any of these may be empty.
    struct Listener {
        /// After each photo, with the number loaded so far.
        std::function<void(std::size_t)> onProgress;
        /// All are in the scene variable `downloaded`. With nothing to fetch this comes within `load`.
        Callback onLoaded;
        /// One photo has used up its attempts or its time, and the others have been given up with it.
        Callback onFailed;
    };

    explicit PhotoPreloader(Game& game);

    /// Starts all downloads side by side, in place of any that are under way.
    void load(PhotoAddresses addresses, Listener listener);
    void cancel() { downloads_.cancel(); }

    bool isComplete() const { return customLength_ == addresses_.size(); }

private:
    void download(std::size_t round);
    void formatPicture(std::size_t round, const HttpReply& reply);
    void countFailure(std::size_t round);
    void deliverWhenComplete();

    Game& game_;
    PhotoAddresses addresses_;
    Listener listener_;
    std::vector<PicturePtr> downloaded_;
    std::size_t customLength_ = 0;
    std::map<std::size_t, int> failedDL_;
    /// By round, when its attempts must have ended.
    std::map<std::size_t, Millis> deadlines_;
    Scope downloads_;
};

} // namespace kelvaro::duel
