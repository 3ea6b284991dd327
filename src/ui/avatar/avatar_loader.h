// Turns a player's avatar field, a code or a picture's address, into a picture file.
#pragma once

#include "engine/core/scope.h"
#include "engine/device/files.h"
#include "rules/avatar_model.h"

#include <deque>

namespace kelvaro {

class Stage;
struct Services;

/// The player's own avatar is kept in the documents folder; everyone else's goes to the temporary one.
enum class Keep { No, Yes };

struct AvatarPicture {
    enum class State { Downloading, Ready, Failed };

    State state;
    /// The default avatar unless it is ready.
    File file = "images/avatar_default.png";
};

/// Most callers want RoundAvatar instead.
class AvatarLoader {
public:
    using Listener = std::function<void(const AvatarPicture&)>;

    AvatarLoader(Stage& stage, Services& services);

    /// A picture that is already there is delivered within the call. A code is otherwise drawn a little
    /// later; an address gives Downloading within the call and its outcome later. Once `owner` has ended
    /// nothing is delivered and no file is made.
    void GET_AVATAR(Scope& owner, const std::string& avatar, Keep keep, Listener listener);

    /// Draws nothing for a moment. A drawing takes longer than a frame, so a list calls this as it scrolls.
    void postponeDrawing();

    /// Deletes the kept drawing of that avatar, if it is a code.
    void deleteKeptDrawing(const std::string& avatar);
    /// Deletes the kept profile picture, so that the next one is fetched anew.
    void deleteKeptPictures();

private:
    struct Order {
        AvatarList look;
        File file;
        Millis due;
        Lifetime owner;
        Listener listener;
        /// How many of its layers have their pictures ready to draw.
        std::size_t readyLayers = 0;
    };

    void drawNext();
    /// Readies a few more of the layers' pictures, and draws the avatar once all are ready: nothing while
    /// layers remain, else whether the drawing was saved.
    std::optional<bool> drawSome(Order& order);
    void download(Scope& owner, const std::string& address, Keep keep, const Listener& listener);
    std::vector<File> keptPictures() const;
    bool isPicture(const File& file) const;

    Stage& stage_;
    Services& services_;
    Scope scope_;
    std::deque<Order> orders_;
    Task drawing_;
    int downloads_ = 0;
};

} // namespace kelvaro
