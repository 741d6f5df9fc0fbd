/*
 * Shows short rule messages and the yes-or-no question, and stops the game clock for the latter.
 * The question keeps its callback until a button is pressed, then hides, runs it and sets the
 * clock going again.
 */
#include "screens/messages/PopupController.h"

#include "engine/qt/Convert.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "screens/messages/MessageOkPopup.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

void MessageYesOrNoPopup::DisplayMessage(MessageYesNo type, IPopups::Answer act)
{
    const std::string name = Engine::EnumName(type);
    _action = std::move(act);
    _textKey = Engine::ToQt("MessageYesNo_" + name);
    Q_EMIT QuestionChanged();
    _view.Show();
    LogMessage(" | MESSAGE OK: ", name);
    PlayEffect(Clips::Message);
}

void MessageYesOrNoPopup::AnswerWith(bool answer)
{
    PlayButtonSound();
    _view.Hide();
    // The callback is taken out before it runs, so it is called once at most. It runs while the
    // clock still stands.
    Engine::Guarded([&] { Engine::InvokeIfSet(std::exchange(_action, {}), answer); });
    Engine::Time().Scale = 1;
}

// A tester can start another game over the question, and that one must not stand still.
void MessageYesOrNoPopup::OnDestroy()
{
    if (_view.IsVisible())
        Engine::Time().Scale = 1;
}

void PopupController::OnAwake()
{
    _messageOkPopup = &GetObject().CreateChild("MessageOk").Add<MessageOkPopup>(MessageOkPopup::Kind::Rule);
    _messageYesNoPopup = &GetObject().CreateChild("MessageYesNo").Add<MessageYesOrNoPopup>();
    // Connected last, so that both popups exist before anyone can reach them through the
    // interface.
    Presentation::Connect<IPopups>(*this);
}

bool PopupController::DisplayMessageOk(MessageOK type, int value1, int value2)
{
    MessageOkPopup* popup = _messageOkPopup.Get();
    // The warning about saving also passes on a computer's turn. False tells the caller that
    // nothing was shown.
    if (!popup || (type != MessageOK::CannotSave && !RoundController::IsCurrentPlayerHuman()))
        return false;
    popup->DisplayMessage(type, value1, value2);
    return true;
}

void PopupController::DisplayMessageYesOrNo(MessageYesNo type, Answer action)
{
    _messageYesNoPopup->DisplayMessage(type, std::move(action));
    Engine::Time().Scale = 0;
}

} // namespace Canasta
