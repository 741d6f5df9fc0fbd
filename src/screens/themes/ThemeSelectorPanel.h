#pragma once

#include "screens/panels/BasePanel.h"
#include "screens/themes/ThemeItemsPage.h"

#include <QVariantList>

#include <optional>

namespace Canasta
{

/// Shows the table backgrounds, the card backs or the card faces in place of the settings window, low on the screen so
/// that the table shows each choice. There is nothing to confirm or cancel.
class ThemeSelectorPanel final : public PanelWithBackground, public IThemeSelector
{
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER _titleKey NOTIFY PageChanged)
    Q_PROPERTY(QVariantList icons READ GetIcons NOTIFY PageChanged)
    Q_PROPERTY(int regularCount READ GetRegularCount NOTIFY PageChanged)
    Q_PROPERTY(int selected READ GetSelected NOTIFY SelectionChanged)
    Q_PROPERTY(float footerHeight READ GetFooterHeight NOTIFY PageChanged)

public:
    ThemeSelectorPanel();

    void EnablePanel(ThemeItemType type, Engine::Action refreshAction) override;
    void ShowPanel(float duration = -1, bool showBackground = true, Engine::Action callback = {}) override;
    void HidePanel(Engine::Action callback = {}, float duration = -1) override;
    void OnBackButtonPressed() override;

    /// Null once the panel has closed.
    const ThemeItemsPage* GetItemPage() const { return _itemPage ? &*_itemPage : nullptr; }

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void PageChanged();
    void SelectionChanged();

private:
    QVariantList GetIcons() const;
    int GetRegularCount() const { return _itemPage ? _itemPage->GetNonWeeklyCount() : 0; }
    int GetSelected() const { return _itemPage ? _itemPage->GetSelectedIndex() : -1; }
    /// The strip at the foot of the table, in dp, where a banner may lie.
    static float GetFooterHeight();
    void AnnouncePage();

    QString _titleKey;
    std::optional<ThemeItemsPage> _itemPage;
};

} // namespace Canasta
