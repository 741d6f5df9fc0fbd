#pragma once

#include "engine/core/Failure.h"

#include <QObject>

#include <optional>

namespace Canasta
{

/// The bar that the list and the pages of the settings window take turns to use. A button shows while it has an action.
class SettingsTopBar final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER _titleKey NOTIFY changed)
    Q_PROPERTY(QString secondaryKey MEMBER _secondaryKey NOTIFY changed)
    Q_PROPERTY(bool hasBack READ HasBack NOTIFY changed)
    Q_PROPERTY(bool hasSecondary READ HasSecondary NOTIFY changed)

public:
    using Key = std::optional<std::string>;

    void TakeControl(const Key& title, Engine::Action onBtnSecondaryClicked, const std::string& btnSecondaryTitle,
                     Engine::Action onBackButtonClicked)
    {
        SetTitle(title);
        SetBtnBack(std::move(onBackButtonClicked));
        SetSecondaryButton(btnSecondaryTitle, std::move(onBtnSecondaryClicked));
    }

    /// Without a key the title stays.
    void SetTitle(const Key& key)
    {
        if (key)
            _titleKey = QString::fromStdString(*key);
        Q_EMIT changed();
    }

    void SetSecondaryButton(const std::string& key, Engine::Action onClick)
    {
        _secondaryKey = QString::fromStdString(key);
        SetButtonListener(_onSecondary, std::move(onClick));
    }

    void SetBtnBack(Engine::Action onClick) { SetButtonListener(_onBack, std::move(onClick)); }
    void DisableSecondaryButton() { SetButtonListener(_onSecondary, {}); }
    bool HasBack() const { return static_cast<bool>(_onBack); }
    bool HasSecondary() const { return static_cast<bool>(_onSecondary); }

    Q_INVOKABLE void back() const { Click(_onBack); }
    Q_INVOKABLE void secondary() const { Click(_onSecondary); }

Q_SIGNALS:
    void changed();

private:
    void SetButtonListener(Engine::Action& button, Engine::Action onClick)
    {
        button = std::move(onClick);
        Q_EMIT changed();
    }

    // By value, because an action may hand the bar to somebody else.
    static void Click(Engine::Action action)
    {
        Engine::Guarded([&] { Engine::InvokeIfSet(action); });
    }

    QString _titleKey, _secondaryKey;
    Engine::Action _onBack, _onSecondary;
};

} // namespace Canasta
