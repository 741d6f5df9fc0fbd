#pragma once

#include "game/GameTypes.h"
#include "screens/panels/BasePanel.h"

namespace Canasta
{

/// Offers the rivals' three levels and the number of players. No scene holds it, since the level adapts by itself.
class DifficultySelectorPanel final : public PanelWithBackground
{
    Q_OBJECT
    Q_PROPERTY(bool fourToggle MEMBER _fourToggle NOTIFY ToggleChanged)

public:
    using Selection = std::function<void(Difficulty, bool fourPlayers)>;

    DifficultySelectorPanel() : PanelWithBackground("screens/choices/DifficultySelectorPanel.qml", {}) {}

    /// The answer comes once the panel has closed.
    void EnablePanel(Selection onSelectDifficulty)
    {
        _onSelectDifficulty = std::move(onSelectDifficulty);
        ShowPanel();
    }

    Q_INVOKABLE void select(int difficulty)
    {
        HidePanel(
            [this, difficulty] { Engine::InvokeIfSet(_onSelectDifficulty, Difficulty{difficulty}, _fourToggle); });
    }

Q_SIGNALS:
    void ToggleChanged();

private:
    Selection _onSelectDifficulty;
    bool _fourToggle = true;
};

} // namespace Canasta
