#include "screens/modal/ZtConfirmationPrompt.h"

#include "Tessel/localization/LocalizationController.h"
#include "engine/qt/Convert.h"
#include "engine/text/Names.h"
#include "engine/text/Text.h"

namespace Canasta
{

using namespace Engine;

void ConfirmationButton::Init(ConfirmationOption option, ConfirmationCallback confirmationCallback)
{
    _option = option;
    _callback = std::move(confirmationCallback);
    _id = EnumName(option);
    setObjectName(ToQt("btn " + _id));
}

void ConfirmationButton::UpdateText(const std::string& textOverride)
{
    _key = ToQt(textOverride.empty() ? "zt_button_" + ToLower(_id) : textOverride);
    Q_EMIT changed();
}

void ConfirmationButton::click() const
{
    Guarded([this] { InvokeIfSet(_callback, _option); });
}

ZtConfirmationPrompt::ZtConfirmationPrompt()
    : ZtModalWindowPopup("screens/modal/ZtConfirmationPrompt.qml", UiLayer::Prompts)
{
    ignoreTimeScale = true;
    destroyOnClose = true;
    ShareCommonBlocker = true;
    easeInAnimType = Ease::OutCubic;
}

void ZtConfirmationPrompt::Prompt(const std::string& title, const std::string& body, const Sprite& sprite,
                                  const ConfirmationOptions& confOptions, ConfirmationCallback responseCallback,
                                  ConfirmationOption, const std::vector<std::string>& buttonsTextsOverride)
{
    _responseCallback = std::move(responseCallback);
    CreateButtons(confOptions, buttonsTextsOverride);
    SetTitle(title);
    SetBody(body);
    SetImage(sprite);
    Show();
}

void ZtConfirmationPrompt::Question(QuestionFields questionFields, ChoiceAction onUserChoiceMade)
{
    using enum ConfirmationOption;
    Prompt(questionFields.title, questionFields.body, {}, {No, Yes},
           [onUserChoiceMade](ConfirmationOption option) { InvokeIfSet(onUserChoiceMade, option == Yes); }, None,
           {questionFields.buttonNegative, questionFields.buttonPositive});
}

void ZtConfirmationPrompt::Alert(AlertFields alertFields, Action onUserClosed)
{
    Prompt(alertFields.title, alertFields.body, {}, {ConfirmationOption::OK},
           [onUserClosed](ConfirmationOption) { InvokeIfSet(onUserClosed); }, ConfirmationOption::None,
           {alertFields.buttonText});
}

void ZtConfirmationPrompt::SetBody(const std::string& body)
{
    _body = ToQt(body);
    Q_EMIT changed();
}

void ZtConfirmationPrompt::SetImage(const Sprite& sprite)
{
    if (!sprite.IsEmpty())
        img = AssetUrl(sprite.picture);
    Q_EMIT changed();
}

// The callback is taken out first: a second tap finds none, and the callback may start the next prompt.
void ZtConfirmationPrompt::ConfirmationResultLocal(ConfirmationOption option)
{
    const ConfirmationCallback callback = std::exchange(_responseCallback, {});
    Hide();
    InvokeIfSet(callback, option);
}

// The buttons stand in the order in which they were first made.
void ZtConfirmationPrompt::CreateButtons(const ConfirmationOptions& confOptions,
                                         const std::vector<std::string>& buttonsTextsOverride)
{
    QList<QObject*> wanted;
    for (std::size_t i = 0; i < confOptions.size(); ++i)
    {
        ConfirmationButton& button = ButtonFor(confOptions[i]);
        button.UpdateText(i < buttonsTextsOverride.size() ? buttonsTextsOverride[i] : "");
        wanted.append(&button);
    }
    buttons.clear();
    for (const auto& button : _confButtons)
        if (wanted.contains(button.get()))
            buttons.append(button.get());
    Q_EMIT buttonsChanged();
}

ConfirmationButton& ZtConfirmationPrompt::ButtonFor(ConfirmationOption option)
{
    const auto kept = std::ranges::find(_confButtons, std::string(EnumName(option)), &ConfirmationButton::ID);
    if (kept != _confButtons.end())
        return **kept;
    ConfirmationButton& button = *_confButtons.emplace_back(std::make_unique<ConfirmationButton>());
    button.Init(option, [this](ConfirmationOption chosen) { ConfirmationResultLocal(chosen); });
    return button;
}

ModalsController::ConfirmationPromptHandler& ModalsController::RaiseConfirmationPromptHandler()
{
    return PerRun<ConfirmationPromptHandler>();
}

void ModalsController::RequestConfirmationPromptHandler(const std::string& titleKey, const std::string& textKey,
                                                        const Sprite& img, const ConfirmationOptions& confOptions,
                                                        const ConfirmationCallback& responseCallback,
                                                        ConfirmationOption defaultOption)
{
    RaiseConfirmationPromptHandler().Raise(titleKey, textKey, img, confOptions, responseCallback, defaultOption);
}

void ModalsController::OnEnable()
{
    RaiseConfirmationPromptHandler().Subscribe(*this, &ModalsController::HandleConfirmationPromptHandler);
}

void ModalsController::HandleConfirmationPromptHandler(const std::string& titleKey, const std::string& textKey,
                                                       const Sprite& img, const ConfirmationOptions& confOptions,
                                                       const ConfirmationCallback& responseCallback,
                                                       ConfirmationOption defaultOption)
{
    using Tessel::LocalizationController::Get;
    auto& prompt = GetObject().CreateChild("ConfirmationPrompt").Add<ZtConfirmationPrompt>();
    prompt.Prompt(Get(titleKey), Get(textKey), img, confOptions, responseCallback, defaultOption);
}

} // namespace Canasta
