// Asking the player something, in a window of the game or in an alert of the operating system.
#pragma once

#include "engine/core/Failure.h"

#include <string>

namespace Canasta
{

struct QuestionFields
{
    std::string title;
    std::string body;
    std::string buttonPositive;
    std::string buttonNegative;

    /// With each field taken as a key.
    QuestionFields Localized() const;
};

struct AlertFields
{
    std::string title;
    std::string body;
    std::string buttonText;
};

/// Is told true for the positive answer.
using ChoiceAction = std::function<void(bool)>;

class IQuestionProvider
{
public:
    virtual ~IQuestionProvider() = default;
    virtual void Question(QuestionFields questionFields, ChoiceAction onUserChoiceMade) = 0;
};

class IAlertProvider
{
public:
    virtual ~IAlertProvider() = default;
    virtual void Alert(AlertFields alertFields, Engine::Action onUserClosed) = 0;
};

/// Asks through the operating system. Every field is a key, and the answer comes on the main thread.
class NativeModalsWrapper final : public IQuestionProvider, public IAlertProvider
{
public:
    void Question(QuestionFields questionFields, ChoiceAction onUserChoiceMade) override;
    void Alert(AlertFields alertFields, Engine::Action onUserClosed) override;
};

} // namespace Canasta
