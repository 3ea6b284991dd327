// The list of categories for which a player may suggest a question.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro {
class TableView;
}

namespace kelvaro::account {

class QuestionCategoryScreen : public Screen {
public:
    QuestionCategoryScreen(Stage& stage, Game& game);

    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;

    void fillRow(Group& row, std::size_t index);
    void choose(std::size_t index);

    Ref<TableView> list_;
    /// Row 0 is the heading.
    std::optional<std::size_t> previousRowTapped_;
};

} // namespace kelvaro::account
