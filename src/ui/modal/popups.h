// Keeps track of the popups on screen: at most one of each class, and the one that the back key goes to.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {

struct Game;

/// Anything that can be the popup on screen. Nearly all derive from Popup.
class Modal : public Group {
public:
    using Group::Group;

    virtual void show() = 0;
    virtual void handleBackKey() = 0;
};

class Popups {
public:
    Popups(Game& game, Group& layer) : game_(game), layer_(layer) {}

    /// Builds a `T(stage, game, arguments...)` and shows it. While one of that class is up, from the start of
    /// its show to the end of its hide, nothing is built and the reference is empty.
    template <class T, class... Arguments>
    Ref<T> open(Arguments&&... arguments)
    {
        if (find<T>())
            return {};
        T& popup = layer_.add<T>(game_, std::forward<Arguments>(arguments)...);
        popup.show();
        return popup;
    }

    /// The frontmost popup of that class that is up, or null.
    template <class T>
    T* find() const
    {
        T* found = nullptr;
        for (DisplayObject* child : layer_.children()) {
            if (auto* popup = dynamic_cast<T*>(child))
                found = popup;
        }
        return found;
    }

    /// The popup whose show ended last, until any popup starts to hide.
    Ref<Modal> Current_MO_Ref;

private:
    Game& game_;
    Group& layer_;
};

} // namespace kelvaro
