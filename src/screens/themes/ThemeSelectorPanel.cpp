/*
 * Opens a page of theme items of one kind, passes the taps from QML to it and drops it once the
 * panel is hidden. EnablePanel fills the page before it shows the panel. While there is no page,
 * the getters behind the QML properties fall back to an empty list, 0 or -1.
 */
#include "screens/themes/ThemeSelectorPanel.h"

#include "screens/themes/SpriteUrls.h"
#include "table/board/TablePlan.h"
#include "table/sound/SoundManager.h"
#include "table/themes/ThemesController.h"

#include <array>

namespace Canasta
{

using namespace Engine;

ThemeSelectorPanel::ThemeSelectorPanel()
    : PanelWithBackground("screens/themes/ThemeSelectorPanel.qml",
                          {.unscaledTime = true, .takesBackKey = true, .layer = UiLayer::Modals})
{
}

void ThemeSelectorPanel::EnablePanel(ThemeItemType type, Action refreshAction)
{
    // In the order of ThemeItemType, whose value is the index. A value past the end throws here,
    // before the current page is replaced.
    constexpr std::array TitleKeys{"HUD_Themes_Background", "HUD_Themes_CardBack", "HUD_Themes_CardFront"};
    _titleKey = TitleKeys.at(static_cast<std::size_t>(type));
    _itemPage.emplace(type).Setup(ThemesController::Instance()->GetThemeDatabase(), std::move(refreshAction));
    AnnouncePage();
    ShowPanel();
}

void ThemeSelectorPanel::ShowPanel(float duration, bool showBackground, Action callback)
{
    PanelWithBackground::ShowPanel(duration, showBackground, std::move(callback));
    if (const PanelManager* panels = PanelManager::Instance(); panels && panels->settingsPanel)
        panels->settingsPanel->HideWindow();
}

void ThemeSelectorPanel::HidePanel(Action callback, float duration)
{
    // Handed to the base as its callback, so the icons stay until the base runs it. The caller's
    // callback comes last and finds GetItemPage() null.
    const auto dropPage = [this, callback = std::move(callback)] {
        _itemPage.reset();
        AnnouncePage();
        InvokeIfSet(callback);
    };
    PanelWithBackground::HidePanel(dropPage, duration);
}

void ThemeSelectorPanel::OnBackButtonPressed()
{
    PlayButtonSound();
    HidePanel();
}

void ThemeSelectorPanel::choose(int index)
{
    if (_itemPage)
        Guarded([&] { _itemPage->TapItem(index); });
    // Sent even when the tap changed nothing, and after it, so that QML reads the page's settled
    // index.
    Q_EMIT SelectionChanged();
}

void ThemeSelectorPanel::back()
{
    Guarded([this] { OnBackButtonPressed(); });
}

QVariantList ThemeSelectorPanel::GetIcons() const
{
    return _itemPage ? UrlsOf(_itemPage->GetIcons()) : QVariantList();
}

float ThemeSelectorPanel::GetFooterHeight()
{
    // World units divided by the world length of one dp: a footer of 0.6 at 0.01 per dp gives 60.
    const TablePlan plan = TablePlan::ForThisScreen();
    return plan.footer.height / plan.dp;
}

void ThemeSelectorPanel::AnnouncePage()
{
    // The contents go first, so that QML has the new icons before it reads the index into them.
    Q_EMIT PageChanged();
    Q_EMIT SelectionChanged();
}

} // namespace Canasta
