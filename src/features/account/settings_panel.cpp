/*
 * Stacks rows under a title bar, with the panel's own height as the only record of how far the
 * stack has come. Bands, switches and actions all get their place from addRow, so they appear in
 * the order of the calls, and a row cannot be inserted higher up later.
 */
#include "features/account/settings_panel.h"

#include "engine/widgets/button.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

namespace kelvaro::account {
namespace {

constexpr Color bandShade = palette::black.withAlpha(0.2);

} // namespace

SettingsPanel::SettingsPanel(Stage& stage, const Layout& layout, double x, const LayoutFrame& rows,
                             const std::string& title)
    : TitledPanel(stage, layout, {x, rows.y, rows.w, 0}, title), layout_(layout), rows_(rows)
{
    // The panel starts as tall as its title bar. addRow takes exactly this height to mean that
    // there are no rows yet.
    setHeight(titleBarHeight());
}

Box SettingsPanel::addRow(double rowHeight)
{
    // The first row gets no separator. For later ones it lies on the old bottom edge, so it must
    // be added before the height grows.
    if (height > titleBarHeight())
        add<Image>("images/home3/separator.png", Box{0, height, width, rows_["separator_h"]});
    setHeight(height + rowHeight);
    // The y is the row's middle. With a title bar of 50 and rows of 40, the first row is at 70 and
    // the panel ends at 90; the second is at 110 and the panel ends at 130.
    return {0, height - rowHeight / 2, width, rowHeight};
}

void SettingsPanel::addLabel(Group& row, const std::string& label) const
{
    row.add<Label>(label, Box{rows_["label_x"], 0, rows_["label_w"]},
                   LabelStyle{.size = rows_["label_font"], .align = TextAlign::Left});
}

void SettingsPanel::addBand(const std::string& title)
{
    const Box band = addRow(rows_["title_h"]);
    add<Rectangle>(band, bandShade);
    add<Label>(title, Box{rows_["label_x"], band.y, rows_["label_w"]},
               LabelStyle{.size = rows_["title_font"], .color = palette::quiet, .align = TextAlign::Left});
}

CustomSwitch& SettingsPanel::addSwitch(const std::string& label, const std::string& name, bool value,
                                       std::function<void(bool)> onChanged)
{
    auto& row = add<Group>(addRow(rows_.h).position());
    addLabel(row, label);
    auto& control = row.add<CustomSwitch>(layout_, Point{rows_["elem_x"], 0}, value, std::move(onChanged));
    // Moves the switch left by half its width, so that its right edge meets `elem_x`, where the
    // arrow of an action row ends too.
    control.x -= control.width / 2;
    control.knob().id = name;
    return control;
}

void SettingsPanel::addAction(const std::string& label, Callback action)
{
    auto& row = add<Button>(addRow(rows_.h), std::move(action));
    // The handler belongs to the row it refers to, so the reference does not outlive the row.
    row.onPressed = [&row](bool pressed) { row.alpha = pressed ? 0.6 : 1; };
    addLabel(row, label);
    row.add<Image>("images/my_account/arrow.png", Box{rows_["elem_x"], 0, rows_["arrow_w"], rows_["arrow_h"]})
        .anchor = anchors::right;
}

} // namespace kelvaro::account
