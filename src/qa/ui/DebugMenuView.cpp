/*
 * Turns the menu's pages and controls into objects and maps that QML can draw, and sends taps back
 * to them. Menu changes set a flag, and Update acts on it once a frame. Rows are rebuilt when the
 * page's list differs from the one last shown; a change inside a control travels through its own
 * ControlModel. A press goes from QML to the model and from there to the shared control.
 */
#include "qa/ui/DebugMenuView.h"

#include "Tessel/ui/RichText.h"
#include "engine/qt/Convert.h"

namespace Tessel
{

using Engine::Guarded;
using Engine::ToQt;

ControlModel::ControlModel(std::shared_ptr<Control> control) : _control(std::move(control))
{
    // A control's change re-reads the one look property, so its row doesn't have to be rebuilt.
    _control->OnChanged.Subscribe(*this, [this] { Q_EMIT Changed(); });
}

// Controls other than buttons and toggles ignore a click. A toggle has no press of its own here,
// so its current state is read and inverted.
void ControlModel::click()
{
    if (auto* button = As<ButtonControl>())
        Guarded([button] { button->Press(); });
    else if (auto* toggle = As<ToggleControl>())
        Guarded([toggle] { toggle->SetOn(!toggle->IsOn()); });
}

void ControlModel::hold(bool held)
{
    if (auto* button = As<RepeatButtonControl>())
        button->SetPressed(held);
}

void ControlModel::select(int index)
{
    if (auto* dropdown = As<DropdownControl>())
        Guarded([=] { dropdown->SelectOption(index); });
}

QVariantMap ControlModel::Look() const
{
    const std::string& label = _control->GetLabel();
    // The map starts as a plain button, and the branches below overwrite "kind". A control that
    // matches no branch therefore stays a button. "name" is the label without its rich-text
    // markup.
    QVariantMap look{{"kind", "button"}, {"label", ToQt(label)}, {"name", ToQt(RichText::ToPlain(label))}};
    if (const auto* text = As<TextControl>())
        look.insert({{"kind", text->IsLong() ? "longText" : "text"}, {"value", ToQt(Engine::Trim(text->GetValue()))}});
    else if (const auto* button = As<ButtonControl>())
        look.insert("isChosen", !button->IsInteractable());
    else if (const auto* lamp = As<StateControl>())
        look.insert({{"kind", "state"}, {"color", ToQt(lamp->GetColor())}});
    else if (const auto* toggle = As<ToggleControl>())
        look.insert({{"kind", "toggle"}, {"isOn", toggle->IsOn()}});
    else if (const auto* dropdown = As<DropdownControl>())
    {
        QStringList options;
        for (const std::string& option : dropdown->GetOptions())
            options.append(ToQt(RichText::ToPlain(option)));
        look.insert({{"kind", "dropdown"}, {"options", options}, {"selected", dropdown->GetSelected()}});
    }
    return look;
}

DebugMenuView::DebugMenuView(DebugMenuSystem& menu) : _menu(menu)
{
    _menu.OnChanged.Subscribe(*this, [this] { _hasMenuChanged = true; });
}

void DebugMenuView::switchTabs()
{
    _menu.SwitchTabs();
}

void DebugMenuView::selectTab(int index)
{
    Guarded([=, this] { _menu.OnTabSelected(index); });
}

void DebugMenuView::close()
{
    _menu.CloseMenu();
}

// The view catches up once a frame, so that no item is replaced from inside its own handler.
void DebugMenuView::Update()
{
    // The flag is cleared before the signal, so a change made by a handler is kept for the next
    // frame.
    if (std::exchange(_hasMenuChanged, false))
        Q_EMIT MenuChanged();
    if (_menu.IsOpened())
        ShowRows(_menu.GetTabs().at(_menu.GetSelectedTab()).Page->GetRows());
    // Comes after the rows, so the menu appears with its current content.
    _view.SetVisible(_menu.IsOpened());
}

QVariantList DebugMenuView::Tabs() const
{
    QVariantList tabs;
    for (int index = 0; const DebugMenuTab& tab : _menu.GetTabs())
    {
        QVariantMap model{{"index", index}, {"text", ToQt(tab.Text)}, {"isSelected", index == _menu.GetSelectedTab()}};
        if (tab.Color)
            model["color"] = ToQt(*tab.Color);
        // The index also advances past hidden tabs, because selectTab passes it to the menu as a
        // position in GetTabs. With the middle one of three tabs hidden, the models carry 0 and 2.
        if (tab.IsVisible)
            tabs.append(model);
        ++index;
    }
    return tabs;
}

void DebugMenuView::ShowRows(const std::vector<DebugMenuPage::Row>& rows)
{
    // Without this test the QML items would be rebuilt each frame.
    if (rows == _shownRows)
        return;

    _shownRows = rows;
    _rows.clear();
    // QML still holds pointers to the old models until it handles RowsChanged, so they are kept
    // alive to the end of the function.
    const auto outgoing = std::exchange(_models, {});
    for (const DebugMenuPage::Row& row : rows)
    {
        QVariantList cells;
        for (const auto& control : row)
            cells.append(QVariant::fromValue(_models.emplace_back(std::make_unique<ControlModel>(control)).get()));
        _rows.append(QVariant(cells));
    }
    Q_EMIT RowsChanged();
}

} // namespace Tessel
