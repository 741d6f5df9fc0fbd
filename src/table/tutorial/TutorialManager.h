// The first game is a fixed deal with a script. Each step says what to touch and lets nothing else take input; the game
// calls AdvanceState when the player has done it.
#pragma once

#include "game/SceneSingleton.h"
#include "game/cards/CardView.h"
#include "game/presentation/Screens.h"

namespace Canasta
{

class ITutorialMessage
{
public:
    virtual ~ITutorialMessage() = default;

    /// The action is that of the OK button, if the message has one.
    virtual void DisplayTutorialMessage(TutorialState state, Engine::Action onClickAction) = 0;
    /// Closes it for good.
    virtual void OnConfirm() = 0;
};

class TutorialManager final : public SceneSingleton<TutorialManager>, public ITutorial
{
public:
    /// Adds a message to an object.
    using MessageTemplate = std::function<Engine::Handle<ITutorialMessage>(Engine::SceneObject&)>;

    struct MessageTemplates
    {
        MessageTemplate MessageTemplateBlockBig;
        MessageTemplate MessageTemplatePassTrough;
    };

    explicit TutorialManager(MessageTemplates templates) : _templates(std::move(templates)) {}

    bool IsRunning() const override { return _active; }
    TutorialState GetCurrentState() const override { return _currentState; }
    std::string GetCardSet() const override;

    void ShowOpening() override;
    void AdvanceState() override;
    /// Goes on to the saved game, or to a new one.
    void FinishTutorial();
    /// The game in progress stays saved, and resumes afterwards.
    static void RepeatTutorial();

protected:
    void OnAwake() override;

private:
    void EnterFirstTurnStep();
    void EnterSecondTurnStep();
    void EnterThirdTurnStep();

    void ShowMessage(const MessageTemplate& messageTemplate, TutorialState state, Engine::Action onOk);
    void ShowPassTroughMessage();
    void ShowBlockerMessage();
    void DissipateCurrentMessage();

    MessageTemplates _templates;
    Engine::Handle<ITutorialMessage> _currentMessage;
    bool _active = false;
    TutorialState _currentState = TutorialState::inactive;
};

/// Starts the tutorial again, and removes its object.
class RepeatTutorialScript final : public Engine::Component
{
protected:
    void Start() override;
};

} // namespace Canasta
