#include "screens/modal/Questions.h"

#include "Tessel/device/NativePopups.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/threading/ThreadManager.h"

namespace Canasta
{
namespace
{

using Tessel::LocalizationController::Get;

Engine::Action OnMainThread(Engine::Action action)
{
    return [action = std::move(action)] { Tessel::ActionExtensions::InvokeOnMainThread(action); };
}

} // namespace

QuestionFields QuestionFields::Localized() const
{
    return {Get(title), Get(body), Get(buttonPositive), Get(buttonNegative)};
}

void NativeModalsWrapper::Question(QuestionFields questionFields, ChoiceAction onUserChoiceMade)
{
    const auto answer = [&](bool choice) {
        return OnMainThread([onUserChoiceMade, choice] { Engine::InvokeIfSet(onUserChoiceMade, choice); });
    };
    const QuestionFields texts = questionFields.Localized();
    Tessel::NativePopups::Question(texts.title, texts.body, texts.buttonPositive, answer(true), texts.buttonNegative,
                                   answer(false));
}

void NativeModalsWrapper::Alert(AlertFields alertFields, Engine::Action onUserClosed)
{
    Tessel::NativePopups::Notify(Get(alertFields.title), Get(alertFields.body), Get(alertFields.buttonText),
                                 OnMainThread(std::move(onUserClosed)));
}

} // namespace Canasta
