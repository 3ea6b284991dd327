// The about screen: the logo, and the ways to the terms of use, the privacy page and the picture credits.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro::account {

class AboutScreen : public Screen {
public:
    AboutScreen(Stage& stage, Game& game);

    void handleBack() override;

private:
    void willShow() override { slideIn(); }

    void addLinks(Group& card);
};

} // namespace kelvaro::account
