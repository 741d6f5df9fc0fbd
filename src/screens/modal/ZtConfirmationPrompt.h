#pragma once

#include "Tessel/patterns/Singletons.h"
#include "engine/stage/Texture.h"
#include "screens/modal/Questions.h"
#include "screens/modal/ZtModalWindow.h"

#include <boost/describe/enum.hpp>

namespace Canasta
{

enum class ConfirmationOption
{
    Accept = 1,
    OK = 2,
    Yes = 4,
    Continue = 8,
    Decline = 16,
    No = 32,
    Close = 64,
    Cancel = 4096,
    None = 8192
};
BOOST_DESCRIBE_ENUM(ConfirmationOption, Accept, OK, Yes, Continue, Decline, No, Close, Cancel, None)

using ConfirmationOptions = std::vector<ConfirmationOption>;
using ConfirmationCallback = std::function<void(ConfirmationOption)>;

class ConfirmationButton final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER _key NOTIFY changed)
    Q_PROPERTY(bool agrees READ Agrees CONSTANT)

public:
    void Init(ConfirmationOption option, ConfirmationCallback confirmationCallback);
    /// The override may be a key or a plain text. Without one, the option names the key.
    void UpdateText(const std::string& textOverride);
    const std::string& ID() const { return _id; }
    bool Agrees() const { return _option <= ConfirmationOption::Continue; }

    Q_INVOKABLE void click() const;

Q_SIGNALS:
    void changed();

private:
    ConfirmationOption _option = ConfirmationOption::None;
    ConfirmationCallback _callback;
    std::string _id;
    QString _key;
};

/// A question with a button for each answer. Every prompt is answered once; dismissing it answers Cancel.
class ZtConfirmationPrompt final : public ZtModalWindowPopup, public IQuestionProvider, public IAlertProvider
{
    Q_OBJECT
    Q_PROPERTY(QString body MEMBER _body NOTIFY changed)

public:
    ZtConfirmationPrompt();

    /// The title and the body are shown as they are. No button stands out for being the default.
    void Prompt(const std::string& title, const std::string& body, const Engine::Sprite& sprite,
                const ConfirmationOptions& confOptions, ConfirmationCallback responseCallback,
                ConfirmationOption defaultOption, const std::vector<std::string>& buttonsTextsOverride = {});
    void Question(QuestionFields questionFields, ChoiceAction onUserChoiceMade) override;
    void Alert(AlertFields alertFields, Engine::Action onUserClosed) override;

    void SetBody(const std::string& body);
    /// An empty sprite keeps the picture that is there.
    void SetImage(const Engine::Sprite& sprite);
    void ConfirmationResultLocal(ConfirmationOption option);

protected:
    void OnCloseClicked() override { ConfirmationResultLocal(ConfirmationOption::Cancel); }

private:
    void CreateButtons(const ConfirmationOptions& confOptions, const std::vector<std::string>& buttonsTextsOverride);
    ConfirmationButton& ButtonFor(ConfirmationOption option);

    QString _body;
    ConfirmationCallback _responseCallback;
    std::vector<std::unique_ptr<ConfirmationButton>> _confButtons;
};

/// Lets any code ask for a prompt by keys. A request reaches nobody while no controller is enabled.
class ModalsController final : public Tessel::SingletonComponent<ModalsController>
{
public:
    using ConfirmationPromptHandler = Engine::Event<std::string, std::string, Engine::Sprite, ConfirmationOptions,
                                                    ConfirmationCallback, ConfirmationOption>;

    static ConfirmationPromptHandler& RaiseConfirmationPromptHandler();
    static void RequestConfirmationPromptHandler(const std::string& titleKey, const std::string& textKey,
                                                 const Engine::Sprite& img, const ConfirmationOptions& confOptions,
                                                 const ConfirmationCallback& responseCallback,
                                                 ConfirmationOption defaultOption);

protected:
    void OnEnable() override;
    void OnDisable() override { RaiseConfirmationPromptHandler().Unsubscribe(*this); }

private:
    void HandleConfirmationPromptHandler(const std::string& titleKey, const std::string& textKey,
                                         const Engine::Sprite& img, const ConfirmationOptions& confOptions,
                                         const ConfirmationCallback& responseCallback,
                                         ConfirmationOption defaultOption);
};

} // namespace Canasta
