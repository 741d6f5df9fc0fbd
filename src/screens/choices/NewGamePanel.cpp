/*
 * Asks about a new game and places a rectangle ad inside the question when one is loaded. Showing
 * the panel starts a routine that sizes the panel to the ad, tells the QML and then shows the ad
 * at the matching pixels. Yes destroys the panel directly, while No hides it first, and OnDestroy
 * undoes the pause and the banner ban in both cases.
 */
#include "screens/choices/NewGamePanel.h"

#include "Tessel/device/Native.h"
#include "game/flow/GameController.h"
#include "game/presentation/Presentation.h"
#include "screens/hud/TopHud.h"
#include "screens/panels/RectangleAd.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using Tessel::Ads;
using Tessel::ZtAdType;

constexpr float DpPerUnit = 0.42f;
// Leaves the container 5% wider than the ad.
constexpr float WidthToAdWidth = 1.05f;

struct NewGamePanelBan : Tessel::AdVisibilityBan
{
    NewGamePanelBan() : AdVisibilityBan("On New Game") {}
};

} // namespace

NewGamePanel& NewGamePanel::Create()
{
    return Scenes().Create<NewGamePanel>("NewGamePanel");
}

// The game waits, or a round that ended meanwhile would move the ad to its own board, over the answers.
NewGamePanel::NewGamePanel()
    : BasePanel("screens/choices/NewGamePanel.qml",
                {.pauseGameOnOpen = true, .unscaledTime = true, .takesBackKey = true, .layer = UiLayer::Modals})
{
}

void NewGamePanel::Awake()
{
    PlayEffect(Clips::NewGame);
}

void NewGamePanel::Start()
{
    StartRoutine(*this, ShowRectangleAd());
    Tessel::AdVisibilityBanManager::AddBan(ZtAdType::Banner, PerRun<NewGamePanelBan>());
    ShowWithoutAnimation();
}

void NewGamePanel::OnDestroy()
{
    // Yes never goes through HidePanel, so the clock is set running again here.
    Time().Scale = 1;
    Tessel::AdVisibilityBanManager::RemoveBan(ZtAdType::Banner, PerRun<NewGamePanelBan>());
}

void NewGamePanel::YesButtonClicked()
{
    // A second press on a panel already due for destruction would start another game.
    if (GetObject().IsDoomed())
        return;

    GameController::CreateNewGame(false, false);
    if (!Ads::Interstitial())
        PlayButtonSound();
    // The interstitial outlasts the panel, so what follows it must not need the panel.
    Presentation::Interstitials().Show(Tessel::InterstitialShowEvent::NewGame, RectangleAd::Hide);
    GetObject().Destroy();
}

void NewGamePanel::NoButtonClicked()
{
    if (TopHud* topHud = TopHud::Instance())
        topHud->ToggleInteractive(true);
    PlayButtonSound();
    // Destroying waits for the hiding to end, or the panel would vanish in the middle of it.
    HidePanel([this] { GetObject().Destroy(); });
}

void NewGamePanel::HidePanel(Action callback, float duration)
{
    BasePanel::HidePanel(std::move(callback), duration);
    RectangleAd::Hide();
}

Routine NewGamePanel::ShowRectangleAd()
{
    co_await EndOfFrame();
    _hasAd = RectangleAd::IsLoaded();
    if (!_hasAd)
        co_return;

    FitToAd();
    Q_EMIT LayoutChanged();
    const Vec2 corner = _targetOffsetCalculatedForMrec;
    // The corner is measured down from the top, but its height above the bottom edge is passed:
    // 926 on a 1920 pixel screen becomes 994.
    Ads::Mrec()->Show(static_cast<int>(corner.x), static_cast<int>(Screen().Size().y - corner.y), false);
}

// Take an ad of 600 by 500 pixels on a screen of 1080 by 1920, at 2 pixels per dp. The scale is
// about 0.85, the ad's centre lies 744 pixels above the bottom, and its corner is at (240, 926).
void NewGamePanel::FitToAd()
{
    const Vec2 ad = MediumRectBannerScreenSize();
    const Vec2 screen = Screen().Size();
    const float ratio = ScreenToCanvasWidthRatio();

    _containerScale = ad.x * WidthToAdWidth * ratio / ContainerWidth;
    const float adHeight = std::trunc(_containerScale * bannerYLocalPosition / ratio);
    const float belowMiddle = std::floor(screen.y / 2) - adHeight;
    _targetOffsetCalculatedForMrec = (screen - ad) / 2 + Vec2{0, belowMiddle};
}

float NewGamePanel::ScreenToCanvasWidthRatio()
{
    return 1 / (DpPerUnit * Screen().PixelsPerDp());
}

Vec2 NewGamePanel::MediumRectBannerScreenSize()
{
    if (const Tessel::MrecAd* ad = Ads::Mrec())
        return ad->SizeInPixels();
    using Tessel::Native::ConvertDpToPixels;
    return {ConvertDpToPixels(RectangleAd::SizeInDp.x), ConvertDpToPixels(RectangleAd::SizeInDp.y)};
}

float NewGamePanel::GetWidthInDp() const
{
    return ContainerWidth * _containerScale * DpPerUnit;
}

float NewGamePanel::GetTopHeightInDp() const
{
    return (_hasAd ? topPanelHeightWithMrec : topPanelHeightWithoutMrec) * _containerScale * DpPerUnit;
}

// Converts the pixel corner back to dp, so the QML frame lies where the ad is shown.
QRectF NewGamePanel::GetAdFrame() const
{
    const Vec2 corner = _targetOffsetCalculatedForMrec / Screen().PixelsPerDp();
    return {corner.x, corner.y, RectangleAd::SizeInDp.x, RectangleAd::SizeInDp.y};
}

} // namespace Canasta
