// The profile editor's country picker.
#pragma once

#include "features/account/country_list.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class TableView;
class TextField;
} // namespace kelvaro

namespace kelvaro::account {

class CountryScreen : public Screen {
public:
    CountryScreen(Stage& stage, Game& game);

    /// Hands the checked country to the profile editor.
    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void addSearchField();
    void showMatches();
    void fillRow(Group& row, std::size_t index);

    const CountryList countries_;
    std::vector<CountryList::Country> rowsID_;
    std::string check_;
    Ref<TextField> tf_search_;
    Ref<TableView> list_;
};

} // namespace kelvaro::account
