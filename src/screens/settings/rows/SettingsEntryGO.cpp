/*
 * Fills a row from its entry and turns taps into saves, pages or new objects. Initialize must come
 * first, since the other methods read the entry through a pointer that it sets. UpdateUi copies
 * the changeable state and announces it with one signal.
 */
#include "screens/settings/rows/SettingsEntryGO.h"

#include "Tessel/localization/LocalizationController.h"
#include "engine/qt/Convert.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

using Engine::ToQt;

void SettingsEntryGO::Initialize(SettingsEntryAbstract& entry)
{
    constexpr std::array Columns{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr std::array Lines{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

    const auto anchor = static_cast<std::size_t>(entry.alignment);
    // The anchors run line by line, three to a line: MiddleRight is 5, so 5 / 3 = 1 gives the
    // centre line and 5 % 3 = 2 the right. An anchor of 9 or more makes at() throw before the row
    // has changed.
    _verticalAlignment = Lines.at(anchor / Columns.size());
    _horizontalAlignment = Columns[anchor % Columns.size()];
    _entry = &entry;
    _icon = ToQt(entry.icon);
    _color = ToQt(entry.color);
    _heightMultiplier = entry.heightMultiplier;
    setObjectName(ToQt("setting" + entry.name));
    UpdateUi();
    Tessel::LocalizationController::OnLocalizationUpdateEvent().Subscribe(*this, &SettingsEntryGO::UpdateTitle);
}

void SettingsEntryGO::UpdateUi()
{
    RefreshValue();
    _enabled = _entry->enabled;
    _visible = _entry->ShouldShow();
    // Comes last because its changed signal also announces the enabled and visible flags set
    // above.
    UpdateTitle();
}

void SettingsEntryGO::UpdateTitle()
{
    _title = ToQt(_entry->Title());
    Q_EMIT changed();
}

void SettingsEntryGO::tap()
{
    if (_enabled)
        Engine::Guarded([this] { OnButtonClicked(); });
}

void SettingsEntryGO::HideWindow() const
{
    if (window)
        window->HideWindow();
}

void SettingsActionEntryGO::OnButtonClicked()
{
    if (Entry().playSound)
        PlayButtonSound();
    Save();
}

void SettingsSubPanelEntryGO::Initialize(SettingsSubPanelEntry& entry, ISubPanelParent& subPanelParent)
{
    _subPanelParent = &subPanelParent;
    SettingsEntryGO::Initialize(entry);
}

void SettingsSubPanelEntryGO::OnButtonClicked()
{
    PlayButtonSound();
    const SettingsSubPanelEntry& entry = PanelEntry();
    // The row keeps _subPanel, so later taps can reuse the page. An entry with neither an action
    // nor a template makes value() throw.
    if (!entry.instantiateTemplateInstead)
        return _subPanelParent->AddSubPanel(entry.subPanelTemplate.value(), _subPanel);

    entry.instantiateTemplateInstead();
    if (entry.closeSettingsOnInstantiation)
        HideWindow();
}

} // namespace Canasta
