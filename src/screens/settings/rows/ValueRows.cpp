/*
 * Moves saved settings between their entries and the rows that show them. RefreshValue reads the
 * entry into a row's fields, while an input handler sets the field first and then calls Save, so
 * GetCurrentValue already gives the new value by then. The slider and the list ignore an input
 * that leaves them where they were. The picture rows do not save here: a tap on one opens another
 * place to choose.
 */
#include "screens/settings/rows/ValueRows.h"

#include "engine/qt/Convert.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

using namespace Engine;

void SettingsBooleanEntryGO::OnButtonClicked()
{
    // The answer comes through a callback, and the row may be gone by then, hence the handle that
    // is tested before use.
    AskForUserConsent([self = Handle(this)](bool agreed) {
        if (agreed && self)
            self->ToggleSwitch();
    });
}

// The click comes after the save, so that turning the sound off is silent and turning it on is heard.
void SettingsBooleanEntryGO::ToggleSwitch()
{
    // SetIsOn animates the switch and raises its event, unlike SetIsOnWithoutNotify, which
    // RefreshValue uses to load the saved state.
    _toggle.SetIsOn(!_toggle.IsOn());
    Save();
    PlayButtonSound();
}

void SettingsIntegerSliderGO::RefreshValue()
{
    auto& entry = ValueEntry<SettingsIntegerEntry>();
    _minValue = entry.minValue;
    _step = entry.step;
    // Turns a value into a count of whole steps above the minimum. With a minimum of 5 and a step
    // of 5, a maximum of 20 gives 3 and a saved 12 gives 1, which reads back as 10. A step of zero
    // would divide by zero, so it gives the single position 0.
    const auto positionOf = [this](int value) { return _step > 0 ? std::max(0, (value - _minValue) / _step) : 0; };
    _lastPosition = positionOf(entry.maxValue);
    _position = positionOf(entry.LoadValue());
}

void SettingsIntegerSliderGO::OnValueChanged(int position)
{
    // _lastPosition is never below 0, as clamp requires. With a last position of 3, a drag to 7
    // becomes 3, and a further drag to 8 also becomes 3 and so saves nothing.
    position = std::clamp(position, 0, _lastPosition);
    if (std::exchange(_position, position) == position)
        return;
    Q_EMIT changed();
    Save();
}

void SettingsStringListEntryGO::RefreshValue()
{
    auto& entry = ValueEntry<SettingsStringListEntry>();
    _options.clear();
    for (const std::string& option : entry.GetOptions())
        _options.append(ToQt(option));
    // A saved text that is no longer among the options gives -1. The signal waits until list and
    // index are both set, so that its receivers see a matching pair.
    _selected = static_cast<int>(_options.indexOf(ToQt(entry.LoadValue())));
    Q_EMIT optionsChanged();
}

void SettingsStringListEntryGO::OnValueChanged(int index)
{
    if (std::exchange(_selected, index) == index)
        return;
    Q_EMIT changed();
    Save();
}

void SettingsPictureEntryGO::ShowSprite(const SpriteList& sprites, int index)
{
    // The index is kept even if it has no picture, so GetCurrentValue still returns what was asked
    // for.
    _spriteIndex = index;
    if (index >= 0 && index < std::ssize(sprites))
        ShowImage(AssetUrl(sprites[index].picture));
}

void SettingsPictureEntryGO::ShowImage(QUrl image)
{
    _img = std::move(image);
    Q_EMIT changed();
}

void SettingsSpriteListEntryGO::RefreshValue()
{
    auto& entry = ValueEntry<SettingsSpriteListEntry>();
    const int index = entry.LoadValue();
    const int regularBacks = static_cast<int>(ThemesDatabase::Instance().cardBacks.GetDefaultSprites().size());
    if (entry.customizationType == ThemeItemType::CardBack && index > regularBacks)
        ShowSprite(entry.GetWeeklySprites(), index - regularBacks);
    else
        ShowSprite(entry.GetSprites(), index);
}

void SettingsSpriteListEntryGO::OnSpriteClicked()
{
    PlayButtonSound();
    // The selector holds this callback while its window is open, and the row may be destroyed in
    // the meantime.
    const auto refresh = [self = Handle(this)] {
        if (self)
            self->RefreshValue();
    };
    PanelManager::Live().OpenThemeSelector(ValueEntry<SettingsSpriteListEntry>().customizationType, refresh);
}

void SettingsWeeklySpriteGO::RefreshValue()
{
    auto& entry = ValueEntry<SettingsWeeklySpriteEntry>();
    ShowSprite(entry.GetWeeklyIcons(), entry.LoadValue());
}

void SettingsWeeklySpriteGO::OnSpriteClicked()
{
    // An entry with no template set still closes the window and plays the sound.
    InvokeIfSet(ValueEntry<SettingsWeeklySpriteEntry>().templateToOpen);
    HideWindow();
    PlayButtonSound();
}

} // namespace Canasta
