/*
 * Keeps a stack of system dialogs and one timed notice, and hands both to QML views as properties.
 * Show and ShowNotice hop to the main thread, where all the state is changed. A press or a
 * scripted Answer ends in Close, which removes the top dialog, refreshes the view and then tells
 * the dialog's owner.
 */
#include "platform/desktop/ui/SystemUi.h"

#include "engine/qt/Convert.h"
#include "engine/qt/LineBalance.h"
#include "engine/stage/Input.h"

namespace Platform
{
namespace
{

using Engine::ToQt;

// On the main thread the action runs at once, so a dialog shown from there is already on top when
// Show returns; from other threads it is posted.
void OnMainThread(Engine::Action action)
{
    if (Engine::Runtime& runtime = Engine::Runtime::Current(); runtime.IsMainThread())
        action();
    else
        runtime.Post(std::move(action));
}

} // namespace

SystemUi& SystemUi::Current()
{
    return Engine::PerRun<SystemUi>();
}

void SystemUi::Show(SystemDialog dialog)
{
    OnMainThread([dialog = std::move(dialog)] {
        Current()._dialogs.push_back(dialog);
        Current().RefreshDialog();
    });
}

void SystemUi::ShowNotice(std::string text)
{
    OnMainThread([text = std::move(text)] {
        SystemUi& ui = Current();
        ui.SetNotice(text);
        // The older timer has to stop, or it would clear the newer text early: with notices at 0 s
        // and 2 s, the second would vanish at 3 s instead of 5 s.
        ui._noticeTimer.Stop();
        ui._noticeTimer = Engine::After(ui, NoticeTime, [&ui] { ui.SetNotice({}); });
    });
}

void SystemUi::Answer(const std::string& button, const std::string& text, int stars)
{
    if (!Top() || std::ranges::count(Top()->Buttons, button) == 0)
        throw std::invalid_argument("No dialog with the button " + button + " is on top");
    Close({button, text, stars});
}

void SystemUi::press(const QString& button, const QString& text, int stars)
{
    Engine::Guarded([&] { Answer(button.toStdString(), text.toStdString(), stars); });
}

void SystemUi::cancel()
{
    // A dialog that isn't cancellable ignores this and stays on top. The empty answer has no
    // button label, which is how its owner recognises a cancel.
    if (Top() && Top()->IsCancellable)
        Engine::Guarded([this] { Close({}); });
}

qreal SystemUi::balancedWidth(const QString& text, const QFont& font, qreal width) const
{
    return Engine::BalancedWidth(text, false, font, width);
}

QString SystemUi::withoutLoneLastWord(const QString& text, const QFont& font, qreal width) const
{
    return Engine::WithoutLoneLastWord(text, false, font, width);
}

QVariantMap SystemUi::DialogModel() const
{
    const SystemDialog dialog = Top() ? *Top() : SystemDialog();
    QStringList buttons;
    for (const std::string& button : dialog.Buttons)
        buttons.append(ToQt(button));
    return {{"isSheet", dialog.Style == SystemDialog::Shape::Sheet},
            {"title", ToQt(dialog.Title)},
            {"message", ToQt(dialog.Message)},
            {"picture", dialog.Picture.empty()
                            ? QString()
                            : "data:image/png;base64," + QByteArray::fromStdString(dialog.Picture).toBase64()},
            {"buttons", buttons},
            {"asksForText", dialog.Hint.has_value()},
            {"hint", ToQt(dialog.Hint.value_or(""))},
            {"asksForStars", dialog.AsksForStars}};
}

void SystemUi::Close(const SystemAnswer& answer)
{
    // The callback is moved out first because pop_back destroys the dialog that holds it. It runs
    // last, so it may show another dialog without finding the answered one still on the stack.
    const auto onAnswer = std::move(_dialogs.back().OnAnswer);
    _dialogs.pop_back();
    RefreshDialog();
    Engine::InvokeIfSet(onAnswer, answer);
}

void SystemUi::SetNotice(std::string text)
{
    _notice = std::move(text);
    Q_EMIT NoticeChanged();
    _notice.empty() ? _noticeView.Hide() : _noticeView.Show();
}

void SystemUi::RefreshDialog()
{
    Top() ? _dialogView.Show() : _dialogView.Hide();
    Q_EMIT DialogChanged();

    // As on Android, the app hears no keys while a dialog covers it.
    Engine::Input().DivertKeys(Top() ? this : nullptr, [this](Engine::Key key) {
        if (key == Engine::Key::Back)
            cancel();
    });
}

} // namespace Platform
