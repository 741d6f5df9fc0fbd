// The rows that hold a value. Refreshing one never saves.
#pragma once

#include "screens/settings/rows/SettingsEntryGO.h"
#include "screens/settings/rows/ZtToggleSwitch.h"

#include <QUrl>

namespace Canasta
{

// Keeps no copy of the value: the switch itself holds the state, and GetCurrentValue reads it from
// there.
class SettingsBooleanEntryGO : public SettingsValueEntryGO<bool>
{
    Q_OBJECT
    Q_PROPERTY(QObject* toggle READ GetToggle CONSTANT)

public:
    // The colours are set before the first refresh, so the switch never shows its default ones in
    // this row.
    SettingsBooleanEntryGO() : SettingsValueEntryGO("BooleanRow.qml") { _toggle.UseGameColors(); }

    bool GetCurrentValue() const override { return _toggle.IsOn(); }
    // CONSTANT covers only the pointer, which lasts as long as the row. The switch announces its
    // own state through its changed signal.
    QObject* GetToggle() { return &_toggle; }

protected:
    // Loads silently: nobody listening to the switch takes a refresh for a tap, and the thumb
    // jumps instead of sliding.
    void RefreshValue() override { _toggle.SetIsOnWithoutNotify(ValueEntry().LoadValue()); }
    void OnButtonClicked() override;

private:
    void ToggleSwitch();

    ZtToggleSwitch _toggle;
};

// The view works in positions from 0 to lastPosition, and the value is always worked out from the
// position, so it can't fall between two steps.
class SettingsIntegerSliderGO : public SettingsValueEntryGO<int>
{
    Q_OBJECT
    Q_PROPERTY(int position MEMBER _position NOTIFY changed)
    Q_PROPERTY(int lastPosition MEMBER _lastPosition NOTIFY changed)
    Q_PROPERTY(int value READ GetCurrentValue NOTIFY changed)

public:
    SettingsIntegerSliderGO() : SettingsValueEntryGO("SliderRow.qml") {}

    // A minimum of 10, a step of 5 and position 3 give 25. With a step of 0 it is the minimum.
    int GetCurrentValue() const override { return _minValue + _step * _position; }
    void OnValueChanged(int position);

    // The view may pass any number here, since OnValueChanged clamps it.
    Q_INVOKABLE void slide(int position)
    {
        Engine::Guarded([&] { OnValueChanged(position); });
    }

protected:
    void RefreshValue() override;

private:
    int _minValue = 0;
    int _step = 0;
    int _position = 0;
    int _lastPosition = 0;
};

// Shows an index but loads and saves the text of the option, so a saved choice survives a change
// in the order of the options.
class SettingsStringListEntryGO : public SettingsValueEntryGO<std::string>
{
    Q_OBJECT
    Q_PROPERTY(QStringList options MEMBER _options NOTIFY optionsChanged)
    Q_PROPERTY(int selected MEMBER _selected NOTIFY changed)

public:
    SettingsStringListEntryGO() : SettingsValueEntryGO("DropDownRow.qml") {}

    // QStringList::value gives an empty string for an index outside the list, so a selection of -1
    // is allowed here.
    std::string GetCurrentValue() const override { return _options.value(_selected).toStdString(); }
    void OnValueChanged(int index);

    Q_INVOKABLE void choose(int index)
    {
        Engine::Guarded([&] { OnValueChanged(index); });
    }

Q_SIGNALS:
    // Apart from changed, because picking an option leaves the list as it is and the view need not
    // rebuild it.
    void optionsChanged();

protected:
    void RefreshValue() override;

private:
    QStringList _options;
    // Is -1 when the saved text matches no option.
    int _selected = 0;
};

/// A row with a thumbnail.
class SettingsPictureEntryGO : public SettingsValueEntryGO<int>
{
    Q_OBJECT
    Q_PROPERTY(QUrl image MEMBER _img NOTIFY changed)

public:
    SettingsPictureEntryGO() : SettingsValueEntryGO("PictureRow.qml") {}

    int GetCurrentValue() const override { return _spriteIndex; }
    bool HasArrow() const override { return true; }

protected:
    virtual void OnSpriteClicked() = 0;
    // Final, so that a picture row states its reaction to a tap in OnSpriteClicked, which it has
    // to override.
    void OnButtonClicked() final { OnSpriteClicked(); }
    /// An index outside the list keeps the picture that is there.
    void ShowSprite(const SpriteList& sprites, int index);
    // Replaces the picture only. The index that GetCurrentValue returns stays as it was.
    void ShowImage(QUrl image);

private:
    QUrl _img;
    int _spriteIndex = 0;
};

class SettingsSpriteListEntryGO : public SettingsPictureEntryGO
{
protected:
    void RefreshValue() override;
    void OnSpriteClicked() override;
};

// Takes its pictures from the entry's weekly icons, and a tap leaves the settings window for what
// the entry opens.
class SettingsWeeklySpriteGO : public SettingsPictureEntryGO
{
protected:
    void RefreshValue() override;
    void OnSpriteClicked() override;
};

} // namespace Canasta
