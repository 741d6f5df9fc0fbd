#include "screens/messages/MessageOkPopup.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/qt/Convert.h"
#include "engine/stage/Camera.h"
#include "engine/stage/Input.h"
#include "game/players/PlayerController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "screens/messages/MessageTexts.h"
#include "table/board/BoardViewDeviceFitter.h"
#include "table/effects/Nameplate.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"

#include <fmt/format.h>

namespace Canasta
{
namespace
{

using namespace Engine;

constexpr float PhoneWidth = 388;
constexpr float TabletWidening = 1.32f;
constexpr float TabletFontSize = 20;
constexpr float PhoneFontShrinking = 0.76f;
/// In pixels. It leaves room for the arrows over the piles.
constexpr float PhoneTutorialRise = 200;
/// In dp, between the message and whatever it must not cover.
constexpr double Gap = 8;

QPointF WorldToUi(Vec2 point, float risePixels = 0)
{
    return ScreenToUi(MainCamera().WorldToScreen(point) + Vec2{0, risePixels});
}

} // namespace

void LogMessage(std::string_view tag, std::string_view text)
{
    const RoundController* round = RoundController::Instance();
    const PlayerController* player = round ? round->CurrentPlayerPlaying : nullptr;
    const std::string who =
        player ? fmt::format("{} ({})", player->GetObject().GetName(), ShortTypeName(typeid(*player))) : "";
    Tessel::Debug::Log(fmt::format("{}{}{}", who, tag, text));
}

MessageOkPopup::MessageOkPopup(Kind kind)
    // A warning that play is not being saved may come as a round or the game ends: it stands over the board that the
    // end brings up, and over any window that is open when it comes, until a tap puts it away.
    : BasePanel("screens/messages/MessageOkPopup.qml",
                {.openAnimation = kind == Kind::Rule ? AnimationType::Scale : AnimationType::Fade,
                 .layer = kind == Kind::Rule ? UiLayer::Modals : UiLayer::Panels}),
      _kind(kind)
{
}

TutorialManager::MessageTemplates MessageOkPopup::TutorialTemplates()
{
    const auto templateOf = [](Kind kind) {
        return [kind](SceneObject& object) { return Handle<ITutorialMessage>(&object.Add<MessageOkPopup>(kind)); };
    };
    return {templateOf(Kind::TutorialBlocking), templateOf(Kind::TutorialPassThrough)};
}

void MessageOkPopup::Awake()
{
    // This comes before the table hears of the press, which may raise the next message.
    Input().OnPress.Subscribe(*this, [this](Vec2) { notePress(); });
    ScreenManager::OnRotationDetected().Subscribe(*this, [this] {
        _positionAlreadySet = false;
        SetWorldPositionBasedOnBoard();
    });
}

void MessageOkPopup::DisplayMessage(MessageOK type, int value1, int value2)
{
    if (const auto text = MessageTexts::Of(type, value1, value2))
        _text = ToQt(*text);
    Display(" | MESSAGE OK: ");
    PlayEffect(Clips::Message);
}

void MessageOkPopup::DisplayTutorialMessage(TutorialState state, Action onClickAction)
{
    if (const auto text = MessageTexts::Of(state))
        _text = ToQt(*text);
    _onClickAction = std::move(onClickAction);
    Display(" | TUTORIAL: ");
}

void MessageOkPopup::Display(std::string_view logTag)
{
    SetWorldPositionBasedOnBoard();
    Q_EMIT MessageChanged();
    ShowPanel();
    LogMessage(logTag, _text.toStdString());
}

// Also while it is still opening, or a quick player would leave the tutorial's messages piling up.
void MessageOkPopup::OnConfirm()
{
    if (!IsShowing())
        return;
    HidePanel([this] {
        if (!IsRule())
            GetObject().Destroy();
    });
}

void MessageOkPopup::confirm()
{
    if (!IsShowing() || !IsInteractable())
        return;
    Guarded([this] {
        PlayButtonSound();
        OnConfirm();
        InvokeIfSet(std::exchange(_onClickAction, {}));
    });
}

void MessageOkPopup::notePress()
{
    if (IsPanelOpen() && !Presentation::Tutorial().IsRunning())
        OnConfirm();
}

void MessageOkPopup::SetWorldPositionBasedOnBoard()
{
    const BoardViewDeviceFitter* board = BoardViewDeviceFitter::Instance();
    if (!board || std::exchange(_positionAlreadySet, true))
        return;

    const bool tablet = ScreenManager::IsTabletLandscape();
    const ITutorial& tutorial = Presentation::Tutorial();
    const bool teaching = tutorial.IsRunning() && !tutorial.IsAt(TutorialState::opening);
    const float rise = teaching ? (tablet ? 0 : PhoneTutorialRise) - ScreenManager::Facts().topNotch : 0;

    const TablePlan& plan = board->GetPlan();
    _centre = WorldToUi(board->GetMeldPointPivotPosition(), rise);
    _tableTop = static_cast<float>(WorldToUi({0, plan.topBar.y}).y());
    _room = ScreenToUi(Screen().safeArea).adjusted(Gap, 0, -Gap, 0);
    if (tablet && teaching)
        _room = {WorldToUi({plan.meldsThem.x, plan.meldsThem.Top()}),
                 WorldToUi({plan.meldsThem.Right(), plan.meldsThem.y})};
    _room.setTop(tablet ? _tableTop + Gap : WorldToUi(plan.topHand.nameplate).y() + Nameplate::SizeInDp.y / 2 + Gap);
    _width = tablet ? PhoneWidth * TabletWidening : PhoneWidth;
    _fontSize = static_cast<int>(std::ceil(tablet ? TabletFontSize : TabletFontSize * PhoneFontShrinking));
    Q_EMIT MessageChanged();
}

} // namespace Canasta
