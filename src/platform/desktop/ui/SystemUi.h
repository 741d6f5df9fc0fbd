#pragma once

#include "engine/core/Object.h"
#include "engine/qt/QmlView.h"
#include "engine/routines/Routine.h"

#include <QFont>
#include <QVariant>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

struct SystemAnswer
{
    /// The label of the button; empty when the dialog was cancelled.
    std::string Button;
    /// What was typed.
    std::string Text;
    int Stars = 0;
};

/// Something that the operating system, or a vendor's library, asks of the user.
struct SystemDialog
{
    enum class Shape
    {
        /// In the middle of the screen, with its buttons in a row.
        Alert,
        /// Along the bottom edge, with its buttons one below the other.
        Sheet
    };

    Shape Style = Shape::Alert;
    std::string Title;
    std::string Message;
    /// The bytes of a PNG shown above the message, as a share sheet shows the picture that it shares.
    std::string Picture;
    /// The main one first. Each has the objectName "system:" followed by its label.
    std::vector<std::string> Buttons;
    /// With a hint there is a text field.
    std::optional<std::string> Hint;
    bool AsksForStars = false;
    /// Whether the back key and a tap beside it close it.
    bool IsCancellable = false;
    /// Called once, on the main thread.
    std::function<void(const SystemAnswer&)> OnAnswer;
};

/// Draws the operating system's dialogs and notices above everything of the app's. In a run without a window they are
/// still there to be read and answered.
class SystemUi final : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap dialog READ DialogModel NOTIFY DialogChanged)
    Q_PROPERTY(QString notice READ NoticeModel NOTIFY NoticeChanged)

public:
    static constexpr std::chrono::seconds NoticeTime{3};

    /// For the main thread.
    static SystemUi& Current();

    /// Any thread may call these two. The newest dialog covers the others until it is answered.
    static void Show(SystemDialog dialog);
    static void ShowNotice(std::string text);

    /// Null when no dialog is open.
    const SystemDialog* Top() const { return _dialogs.empty() ? nullptr : &_dialogs.back(); }
    const std::string& GetNotice() const { return _notice; }
    /// Answers the dialog on top as its user would. Throws when it has no such button.
    void Answer(const std::string& button, const std::string& text = {}, int stars = 0);

    Q_INVOKABLE void press(const QString& button, const QString& text, int stars);
    Q_INVOKABLE void cancel();
    /// The width in which a title wraps into lines of even length, as the system's own titles do.
    Q_INVOKABLE qreal balancedWidth(const QString& text, const QFont& font, qreal width) const;
    /// The text with the last words of a paragraph bound together where its last line at `width` would hold one word
    /// alone.
    Q_INVOKABLE QString withoutLoneLastWord(const QString& text, const QFont& font, qreal width) const;

Q_SIGNALS:
    void DialogChanged();
    void NoticeChanged();

private:
    QVariantMap DialogModel() const;
    QString NoticeModel() const { return QString::fromStdString(_notice); }
    void Close(const SystemAnswer& answer);
    void SetNotice(std::string text);
    void RefreshDialog();

    std::vector<SystemDialog> _dialogs;
    std::string _notice;
    Engine::RoutineHandle _noticeTimer;
    Engine::QmlView _dialogView{"platform/desktop/ui/SystemDialog.qml", *this, Engine::UiLayer::System};
    Engine::QmlView _noticeView{"platform/desktop/ui/SystemNotice.qml", *this, Engine::UiLayer::System};
};

} // namespace Platform
