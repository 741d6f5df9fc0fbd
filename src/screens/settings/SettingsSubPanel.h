#pragma once

#include "screens/modal/AbstractShowable.h"
#include "screens/settings/SettingsTopBar.h"

#include <QRectF>

namespace Canasta
{

class SettingsSubPanel;
struct SubPanelTemplate;

class ISubPanelParent
{
public:
    virtual ~ISubPanelParent() = default;

    /// In dp.
    virtual QRectF SubPanelsParentRect() const = 0;
    /// The open pages, the newest last.
    virtual const std::vector<Engine::Handle<SettingsSubPanel>>& ActiveSubPanels() const = 0;
    virtual SettingsTopBar& GetSettingsTopBar() = 0;
    /// Makes `instance` from the template when it is absent; the caller keeps it for the next time.
    virtual void AddSubPanel(const SubPanelTemplate& panelTemplate, Engine::Handle<SettingsSubPanel>& instance) = 0;
    virtual void RemoveSubPanel(SettingsSubPanel& instance) = 0;
};

/// Gives the top bar's secondary button a label and an action.
using DelegateButtonControl = std::function<void(const std::string& key, Engine::Action onClick)>;

/// A page that slides over the list of the settings window, and borrows its top bar.
class SettingsSubPanel : public AbstractShowable
{
    Q_OBJECT
    Q_PROPERTY(QString view MEMBER _view CONSTANT)
    Q_PROPERTY(int stackOrder MEMBER _stackOrder NOTIFY changed)

public:
    void SetupSubPanel(Engine::Handle<ISubPanelParent> parent);
    void SetStackOrder(int order);
    /// For a page that is uncovered again: it takes back the top bar and the back key.
    void Resume() { AboutToShow(); }
    float WidthInPoints() const override;

Q_SIGNALS:
    void scrollToTop();

protected:
    /// Names the page's QML file, which lies in pages/.
    explicit SettingsSubPanel(QString view);

    virtual SettingsTopBar::Key TitleKey() const { return std::nullopt; }
    virtual void TakeControlOfSecondaryButton(const DelegateButtonControl& control) { control("", {}); }
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    Engine::Handle<ISubPanelParent> SubPanelParent;

private:
    QString _view;
    int _stackOrder = 0;
};

class DummySettingsSubPanel final : public SettingsSubPanel
{
public:
    DummySettingsSubPanel() : SettingsSubPanel("SubPage.qml") {}

protected:
    void Setup() override {}
    SettingsTopBar::Key TitleKey() const override { return "Dummy"; }
};

} // namespace Canasta
