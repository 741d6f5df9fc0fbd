#pragma once

#include "engine/qt/QmlView.h"
#include "game/SceneSingleton.h"
#include "game/presentation/Screens.h"

#include <QObject>

namespace Canasta
{

class MessageOkPopup;

/// The computer partner's question. It blocks the whole screen, since the game stands still until it is answered.
class MessageYesOrNoPopup final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QString textKey MEMBER _textKey NOTIFY QuestionChanged)

public:
    void DisplayMessage(MessageYesNo type, IPopups::Answer act);
    void YesButtonPressed() { AnswerWith(true); }
    void NoButtonPressed() { AnswerWith(false); }

    Q_INVOKABLE void yes() { YesButtonPressed(); }
    Q_INVOKABLE void no() { NoButtonPressed(); }

Q_SIGNALS:
    void QuestionChanged();

protected:
    void OnDestroy() override;

private:
    void AnswerWith(bool answer);

    QString _textKey;
    IPopups::Answer _action;
    Engine::QmlView _view{"screens/messages/MessageYesOrNoPopup.qml", *this, Engine::UiLayer::Prompts};
};

/// Owns the popup for the rules' messages and the one for the partner's question.
class PopupController final : public SceneSingleton<PopupController>, public IPopups
{
public:
    /// A rule only on the human's turn.
    bool DisplayMessageOk(MessageOK type, int value1, int value2) override;
    /// Pauses the game until the answer.
    void DisplayMessageYesOrNo(MessageYesNo type, Answer action) override;

protected:
    void OnAwake() override;

private:
    Engine::Handle<MessageOkPopup> _messageOkPopup;
    Engine::Handle<MessageYesOrNoPopup> _messageYesNoPopup;
};

} // namespace Canasta
