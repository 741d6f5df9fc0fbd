#pragma once

#include "screens/panels/BasePanel.h"
#include "table/tutorial/TutorialManager.h"

namespace Canasta
{

/// A few words over the table: why a play was refused, or what the tutorial asks for.
class MessageOkPopup final : public BasePanel, public ITutorialMessage
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER _text NOTIFY MessageChanged)
    Q_PROPERTY(bool isRule READ IsRule CONSTANT)
    Q_PROPERTY(bool isBlocking READ IsBlocking CONSTANT)
    Q_PROPERTY(QPointF centre MEMBER _centre NOTIFY MessageChanged)
    Q_PROPERTY(float tableTop MEMBER _tableTop NOTIFY MessageChanged)
    /// Where the message may lie: on a phone under the row of the computers' hands, and on a tablet over the rivals'
    /// melds while it teaches.
    Q_PROPERTY(QRectF room MEMBER _room NOTIFY MessageChanged)
    Q_PROPERTY(float width MEMBER _width NOTIFY MessageChanged)
    Q_PROPERTY(int fontSize MEMBER _fontSize NOTIFY MessageChanged)

public:
    enum class Kind
    {
        /// Any tap closes it, and the popup serves for the next.
        Rule,
        /// Keeps taps from the table until its OK button is pressed. This and the next serve once.
        TutorialBlocking,
        TutorialPassThrough
    };

    explicit MessageOkPopup(Kind kind);
    /// For the tutorial, which knows no panels.
    static TutorialManager::MessageTemplates TutorialTemplates();

    void DisplayMessage(MessageOK type, int value1 = 0, int value2 = 0);
    void DisplayTutorialMessage(TutorialState state, Engine::Action onClickAction) override;
    void OnConfirm() override;

    Q_INVOKABLE void confirm();
    /// For a press anywhere on the screen.
    Q_INVOKABLE void notePress();

    bool IsRule() const { return _kind == Kind::Rule; }
    bool IsBlocking() const { return _kind == Kind::TutorialBlocking; }

Q_SIGNALS:
    void MessageChanged();

protected:
    void Awake() override;

private:
    void Display(std::string_view logTag);
    void SetWorldPositionBasedOnBoard();

    Kind _kind;
    QString _text;
    Engine::Action _onClickAction;
    bool _positionAlreadySet = false;
    QPointF _centre;
    float _tableTop = 0;
    QRectF _room;
    float _width = 0;
    int _fontSize = 1;
};

/// Logs a message that the player is shown, behind the name of the player whose turn it is.
void LogMessage(std::string_view tag, std::string_view text);

} // namespace Canasta
