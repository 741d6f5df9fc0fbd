/*
 * Holds the state of a full-screen panel of promoted games and shows it to a QML view through
 * properties. Start launches the Build routine, and Open and Close then switch the panel, with the
 * back button and ClosePanel both ending in Close. The view learns of changes by three signals:
 * Built for the icon list, Adapted for values that come from the plan and the screen, and Changed
 * for the open, expanded and height state. A field that changes without its signal leaves the view
 * with the old value.
 */
#pragma once

#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "Tessel/Modules/CrossPromotion/ui/IconsPanelAnimations.h"
#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanelLayout.h"
#include "Tessel/events/BackButtonController.h"
#include "engine/qt/QmlView.h"

namespace Tessel
{

/// The promoted games over the whole screen, with no ad beside them. It is built once, from the first list that has a
/// game, and fits itself to the screen at every opening.
class UiMiniStoreIconsPanel final : public QObject,
                                    public SingletonComponent<UiMiniStoreIconsPanel>,
                                    public IBackButtonListener
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> icons READ GetIconModel NOTIFY Built)
    Q_PROPERTY(QObject* animations READ GetAnimations CONSTANT)
    Q_PROPERTY(Tessel::MiniStorePlan plan READ GetPlan NOTIFY Adapted)
    Q_PROPERTY(float pixelsPerDp READ GetPixelsPerDp NOTIFY Adapted)
    Q_PROPERTY(bool hasArrow READ HasArrow NOTIFY Adapted)
    Q_PROPERTY(bool isOpened READ IsOpened NOTIFY Changed)
    Q_PROPERTY(bool isExpanded MEMBER _isExpanded NOTIFY Changed)
    /// The height of the icons' area, from 1 to 2 times the plan's.
    Q_PROPERTY(float heightFactor READ GetHeightFactor NOTIFY Changed)

public:
    // The plan is a finished result, so changing these numbers leaves the current _plan as it is
    // until Adapt runs again.
    UiMiniStoreIconsPanelLayout PanelLayout;

    Engine::Event<> OnInitialize;
    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

    bool IsInitialized() const { return _isInitialized; }
    bool IsOpened() const { return _isOpened; }
    /// The location may be null. Only its name is kept.
    void Open(const ICrossPromoLocationDefiner* crossPromoLocation, bool isIgnoreTimeScale);
    void Close(bool isIgnoreTimeScale);
    // For callers that have no location to name, which Open allows.
    void OpenPanel() { Open(nullptr, true); }
    void ClosePanel() { Close(true); }
    void OnBackButtonPressed() override { ClosePanel(); }

    void ExpandLandscape();
    void ShrinkLandscape();

    Q_INVOKABLE void close();
    Q_INVOKABLE void pressArrow();

    const AppIconButtons& Icons() const { return _icons; }
    QList<QObject*> GetIconModel() const { return ToModel(_icons); }
    QObject* GetAnimations() { return &_animations; }
    const MiniStorePlan& GetPlan() const { return _plan; }
    // Read from the screen at each call, yet the view asks again only on Adapted.
    static float GetPixelsPerDp() { return Engine::Screen().PixelsPerDp(); }
    // Only the expanding landscape plan sets CanExpand, so there is no arrow in portrait or beside
    // a scrolling row.
    bool HasArrow() const { return _plan.CanExpand; }
    float GetHeightFactor() const { return _heightFactor; }

Q_SIGNALS:
    void Built();
    void Adapted();
    void Changed();

protected:
    // Build may suspend, so the icons need not exist yet when Start returns.
    void Start() override { Engine::StartRoutine(*this, Build()); }
    void OnDestruction() override;

private:
    Engine::Routine Build();
    void AddIcon(const GameEntry& entry);
    void AdaptToOrientation();
    void PlayOpening(bool isIgnoreTimeScale);
    void SetExpanded(bool expanded);

    const AdVisibilityBan _ban{"CP mini store is open"};
    // Starts as the empty definer, so there is a location to read before the first opening.
    NamedCrossPromoLocation _location = EmptyCrossPromoLocationDefiner();
    bool _isInitialized = false;
    bool _isOpened = false;
    bool _iconClicked = false;
    bool _isExpanded = false;
    float _heightFactor = 1;
    MiniStorePlan _plan;
    AppIconButtons _icons;
    IconsPanelAnimations _animations;
    // Members are built in order of declaration and destroyed in reverse. The view receives *this,
    // so it must stay below the state it reads: it is then built after that state and destroyed
    // before it.
    Engine::QmlView _view{"Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.qml", *this, Engine::UiLayer::Modals};
};

} // namespace Tessel
