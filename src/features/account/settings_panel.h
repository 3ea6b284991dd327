// The account screen's panel of switches and actions, which grows with each row.
#pragma once

#include "services/layout.h"
#include "ui/kit/custom_switch.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro::account {

class SettingsPanel : public TitledPanel {
public:
    /// The middle of its top edge lies at `x` and the y of `rows`.
    SettingsPanel(Stage& stage, const Layout& layout, double x, const LayoutFrame& rows,
                  const std::string& title);

    void addBand(const std::string& title);
    /// `name` is the id of its knob.
    CustomSwitch& addSwitch(const std::string& label, const std::string& name, bool value,
                            std::function<void(bool)> onChanged);
    void addAction(const std::string& label, Callback action);

private:
    /// Makes room at the bottom, and gives it.
    Box addRow(double rowHeight);
    void addLabel(Group& row, const std::string& label) const;

    const Layout& layout_;
    const LayoutFrame rows_;
};

} // namespace kelvaro::account
