// A fixture: a game without any screens of its own, and ways to find what it shows.
#pragma once

#include "rig/device/device_test.h"
#include "ui/screen/screen.h"

namespace kelvaro {

/// Notes what it is told of the views above it.
class BlankScreen : public Screen {
public:
    BlankScreen(Stage& stage, Game& game) : Screen(stage, game, screens::home2, Placement::Whole)
    {
        addBackground(backdrops::home).onTap = [this] { ++taps; };
    }

    std::vector<PopupChange> told;
    int taps = 0;

    using Screen::parkUnderPopups;

    void handlePopupEvent(PopupChange change) override
    {
        told.push_back(change);
        Screen::handlePopupEvent(change);
    }
};

class GameTest : public DeviceTest {
protected:
    explicit GameTest(const rig::DeviceOptions& options = {}) : DeviceTest(options)
    {
        fake.stage = &stage;
        show(screens::home2);
    }

    void show(ScreenName name)
    {
        game.screens.define<BlankScreen>(name);
        game.screens.gotoScene(name);
        timeline.step();
    }

    BlankScreen& screen() const { return *game.screens.currentAs<BlankScreen>(); }

    /// Every shown `T` in or below an object, back to front.
    template <class T>
    static std::vector<T*> shown(DisplayObject& object)
    {
        std::vector<T*> found;
        if (auto* match = dynamic_cast<T*>(&object); match && match->isShown())
            found.push_back(match);
        if (const Group* group = object.asGroup()) {
            for (DisplayObject* child : group->children())
                std::ranges::copy(shown<T>(*child), std::back_inserter(found));
        }
        return found;
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const Text* text : shown<Text>(stage.root()))
            texts.push_back(text->text);
        return texts;
    }

    using DeviceTest::tap;
    void tap(const DisplayObject& object) { tap(object.stageBounds().centre()); }

    Game game{fake.device, Settings(), 1};
    Stage& stage = game.stage;
};

} // namespace kelvaro
