/*
 * Keeps a selection of layouts apart from the preferences in force until it is applied. Opening
 * copies the preferences into the selection, and each choice changes only the selection and
 * compares the two again. Applying writes the selection back and starts a new game.
 */
#include "screens/choices/SettingsPanel.h"

#include "game/flow/GameController.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Canasta
{
namespace
{

// Reads the names from the enum's Boost.Describe description, so an enumerator missing there would
// not be offered.
template <class Enum>
QStringList NamesOf()
{
    QStringList names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto value) { names << value.name; });
    return names;
}

// An option out of range, such as -1, leaves the selection alone. The check against the count
// relies on enum values that run from 0 without gaps.
template <class Enum>
void Select(Enum& selection, int option)
{
    if (option >= 0 && option < NamesOf<Enum>().size())
        selection = Enum{option};
}

} // namespace

SettingsPanel::SettingsPanel()
    : BasePanel("screens/choices/SettingsPanel.qml", {.openAnimation = AnimationType::Fade,
                                                      .unscaledTime = true,
                                                      .takesBackKey = true,
                                                      .layer = Engine::UiLayer::Modals})
{
}

void SettingsPanel::Awake()
{
    SelectTheLayoutsInForce();
}

// A choice left without Apply changed nothing on the table, so the panel opens again on what the table shows.
void SettingsPanel::ShowPanel(float duration, bool showBackground, Engine::Action callback)
{
    SelectTheLayoutsInForce();
    BasePanel::ShowPanel(duration, showBackground, std::move(callback));
}

void SettingsPanel::SelectTheLayoutsInForce()
{
    _selectedHandLayout = Configs::Preferences().playerHandLayout;
    _selectedMeldLayout = Configs::Preferences().meldOnTableLayout;
    ActivateRestartButton();
}

QStringList SettingsPanel::GetHandLayouts()
{
    return NamesOf<PlayerHandLayout>();
}

QStringList SettingsPanel::GetMeldLayouts()
{
    return NamesOf<MeldOnTableLayout>();
}

void SettingsPanel::OnChangePlayerHandLayout(int option)
{
    Select(_selectedHandLayout, option);
    ActivateRestartButton();
}

void SettingsPanel::OnChangeMeldsLayout(int option)
{
    Select(_selectedMeldLayout, option);
    ActivateRestartButton();
}

// Choosing the old layout again turns the flag off, as it compares values and does not record that
// something was touched.
void SettingsPanel::ActivateRestartButton()
{
    const Preferences& inForce = Configs::Preferences();
    _restartRequired =
        _selectedHandLayout != inForce.playerHandLayout || _selectedMeldLayout != inForce.meldOnTableLayout;
    Q_EMIT SelectionChanged();
}

// The preferences must be written before the new game is created, because the table reads them
// while loading. The comparison in between finds no difference any more and clears the restart
// flag.
void SettingsPanel::ApplyChanges()
{
    Configs::Preferences().playerHandLayout = _selectedHandLayout;
    Configs::Preferences().meldOnTableLayout = _selectedMeldLayout;
    ActivateRestartButton();
    GameController::CreateNewGame(false, false);
    HidePanel();
}

} // namespace Canasta
