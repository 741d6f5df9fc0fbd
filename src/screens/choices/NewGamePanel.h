#pragma once

#include "screens/panels/BasePanel.h"

namespace Canasta
{

/// Asks whether to give the game up for a new one. It lives until it is answered, and keeps the footer ad away.
///
/// It is measured in units of its own. With a rectangle ad it stands on the screen's bottom edge, and is scaled so that
/// the ad fills the frame in its top container.
class NewGamePanel final : public BasePanel
{
    Q_OBJECT
    Q_PROPERTY(bool hasAd MEMBER _hasAd NOTIFY LayoutChanged)
    Q_PROPERTY(float width READ GetWidthInDp NOTIFY LayoutChanged)
    Q_PROPERTY(float topHeight READ GetTopHeightInDp NOTIFY LayoutChanged)
    Q_PROPERTY(QRectF adFrame READ GetAdFrame NOTIFY LayoutChanged)

public:
    static constexpr float ContainerWidth = 880;
    /// Of the ad's centre, above the screen's bottom edge.
    static constexpr float bannerYLocalPosition = 1040;
    static constexpr float topPanelHeightWithMrec = 944;
    static constexpr float topPanelHeightWithoutMrec = 213;

    static NewGamePanel& Create();
    NewGamePanel();

    Q_INVOKABLE void yes()
    {
        Engine::Guarded([this] { YesButtonClicked(); });
    }
    Q_INVOKABLE void no()
    {
        Engine::Guarded([this] { NoButtonClicked(); });
    }
    void YesButtonClicked();
    void NoButtonClicked();
    void OnBackButtonPressed() override { NoButtonClicked(); }
    void HidePanel(Engine::Action callback = {}, float duration = -1) override;

    /// The panel's units to one pixel.
    static float ScreenToCanvasWidthRatio();
    static float ScreenToCanvasHeightRatio() { return ScreenToCanvasWidthRatio(); }
    /// In pixels.
    static Engine::Vec2 MediumRectBannerScreenSize();

    float GetWidthInDp() const;
    float GetTopHeightInDp() const;
    QRectF GetAdFrame() const;

Q_SIGNALS:
    void LayoutChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowRectangleAd();
    void FitToAd();

    bool _hasAd = false;
    float _containerScale = 1;
    /// The ad's top left corner, in pixels from that of the screen.
    Engine::Vec2 _targetOffsetCalculatedForMrec;
};

} // namespace Canasta
