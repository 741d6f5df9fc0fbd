/*
 * Gives a settings page its sideways transitions and its share of the window's top bar. The parent
 * must be set through SetupSubPanel before the first show. Showing puts the page's title and
 * buttons on the bar, and hiding takes the page off the parent's list.
 */
#include "screens/settings/SettingsSubPanel.h"

namespace Canasta
{

SettingsSubPanel::SettingsSubPanel(QString view) : _view(std::move(view))
{
    hasBlocker = false;
    showTransitionAnimation = TransitionAnimation::SwipeLeft;
    hideTransitionAnimation = TransitionAnimation::SwipeRight;
    easeInAnimType = Engine::Ease::OutCubic;
}

void SettingsSubPanel::SetupSubPanel(Engine::Handle<ISubPanelParent> parent)
{
    SubPanelParent = std::move(parent);
    ShareCommonBlocker = false;
}

void SettingsSubPanel::SetStackOrder(int order)
{
    _stackOrder = order;
    Q_EMIT changed();
}

float SettingsSubPanel::WidthInPoints() const
{
    // Zero until a parent is set.
    return SubPanelParent ? static_cast<float>(SubPanelParent->SubPanelsParentRect().width()) : 0;
}

void SettingsSubPanel::OnBeforeShow()
{
    SettingsTopBar& bar = SubPanelParent->GetSettingsTopBar();
    bar.SetTitle(TitleKey());
    bar.SetBtnBack([self = Engine::Handle(this)] { self->OnBackButtonPressed(); });
    // The page decides whether to call this setter and with which key and action.
    TakeControlOfSecondaryButton(
        [&bar](const std::string& key, Engine::Action onClick) { bar.SetSecondaryButton(key, std::move(onClick)); });
}

// The button goes first, because whoever takes the bar next may show its own.
void SettingsSubPanel::OnBeforeHide()
{
    if (!SubPanelParent)
        return;
    SubPanelParent->GetSettingsTopBar().DisableSecondaryButton();
    SubPanelParent->RemoveSubPanel(*this);
}

} // namespace Canasta
