#pragma once

#include "game/flow/Configs.h"
#include "screens/panels/BasePanel.h"

#include <QStringList>

namespace Canasta
{

/// Chooses how the hand and the melds are laid out, for the rest of the run. The table reads that when a game loads, so
/// applying a change starts a new game.
class SettingsPanel final : public BasePanel
{
    Q_OBJECT
    Q_PROPERTY(QStringList handLayouts READ GetHandLayouts CONSTANT)
    Q_PROPERTY(QStringList meldLayouts READ GetMeldLayouts CONSTANT)
    Q_PROPERTY(int handLayout READ GetHandLayout NOTIFY SelectionChanged)
    Q_PROPERTY(int meldLayout READ GetMeldLayout NOTIFY SelectionChanged)
    Q_PROPERTY(bool restartRequired MEMBER _restartRequired NOTIFY SelectionChanged)

public:
    SettingsPanel();

    void EnablePanel() { ShowPanel(); }
    void ShowPanel(float duration = -1, bool showBackground = true, Engine::Action callback = {}) override;
    void OnChangePlayerHandLayout(int option);
    void OnChangeMeldsLayout(int option);
    /// Shows the note and the apply button while a selection differs from what is in force.
    void ActivateRestartButton();
    void ApplyChanges();

    Q_INVOKABLE void chooseHand(int option) { OnChangePlayerHandLayout(option); }
    Q_INVOKABLE void chooseMelds(int option) { OnChangeMeldsLayout(option); }
    Q_INVOKABLE void apply()
    {
        Engine::Guarded([this] { ApplyChanges(); });
    }
    Q_INVOKABLE void back()
    {
        Engine::Guarded([this] { HidePanel(); });
    }

    /// The names of the layouts, in the order of their values.
    static QStringList GetHandLayouts();
    static QStringList GetMeldLayouts();
    int GetHandLayout() const { return static_cast<int>(_selectedHandLayout); }
    int GetMeldLayout() const { return static_cast<int>(_selectedMeldLayout); }

Q_SIGNALS:
    void SelectionChanged();

protected:
    void Awake() override;

private:
    void SelectTheLayoutsInForce();

    PlayerHandLayout _selectedHandLayout = PlayerHandLayout::DifferentHeightSqueezed;
    MeldOnTableLayout _selectedMeldLayout = MeldOnTableLayout::SameHeight;
    bool _restartRequired = false;
};

} // namespace Canasta
