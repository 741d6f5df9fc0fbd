/*
 * Shows the stored statistics as headings with rows below them. Setup builds one flat list,
 * SetValues fills in its texts, and GetGroups cuts it into groups for QML whenever valuesChanged
 * is emitted. Showing the page and clearing the statistics both go through SetValues.
 */
#include "screens/settings/pages/StatisticsSettingsSubPanel.h"

#include "Tessel/localization/LocalizationController.h"
#include "engine/qt/Convert.h"
#include "engine/text/Names.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

using namespace Engine;

void StatisticsEntry::SetValue()
{
    if (!hasValue)
        return;
    // The text is built afresh each time, so a repeated call does not add the unit twice.
    value = std::to_string(GamePersistence::LoadStatisticItem(item));
    if (!valueSuffix.empty())
        value += ' ' + Tessel::LocalizationController::Get(valueSuffix);
}

void StatisticsSettingsSubPanel::Setup()
{
    using enum StatisticsItem;
    // Order matters: GetGroups puts the rows under the heading before them. Setup appends, so a
    // second run would double the list.
    _itemList.push_back({.item = Statistics_games, .hasValue = false});
    for (const StatisticsItem item : {Statistics_games_total, Statistics_games_wins, Statistics_games_losses})
        _itemList.push_back({.item = item});
    _itemList.push_back({.item = Statistics_scores, .hasValue = false});
    for (const StatisticsItem item : {Statistics_round_best, Statistics_round_worst, Statistics_round_average})
        _itemList.push_back({.item = item, .valueSuffix = "Statistics_points"});
}

void StatisticsSettingsSubPanel::OnBeforeShow()
{
    SettingsSubPanel::OnBeforeShow();
    SetValues();
    Q_EMIT scrollToTop();
}

void StatisticsSettingsSubPanel::TakeControlOfSecondaryButton(const DelegateButtonControl& control)
{
    // The top bar keeps this action, so it holds a handle to the page and not a bare pointer.
    control("Statistics_clear", [self = Handle(this)] { self->Clear(); });
}

void StatisticsSettingsSubPanel::Clear()
{
    PlayButtonSound();
    GamePersistence::DeleteStatisticsData();
    // Must follow the deletion, or the page would go on showing the old numbers.
    SetValues();
}

void StatisticsSettingsSubPanel::SetValues()
{
    for (StatisticsEntry& entry : _itemList)
        entry.SetValue();
    Q_EMIT valuesChanged();
}

QVariantList StatisticsSettingsSubPanel::GetGroups() const
{
    QVariantList groups;
    for (auto entry = _itemList.begin(); entry != _itemList.end();)
    {
        const QString heading = ToQt(EnumName(entry->item));
        QVariantList rows;
        // The first step skips the heading, so the outer loop always advances. The eight entries
        // of Setup give headings at 0 and 4, with rows 1 to 3 and 5 to 7.
        for (++entry; entry != _itemList.end() && entry->hasValue; ++entry)
            rows.append(QVariantMap{{"key", ToQt(EnumName(entry->item))}, {"value", ToQt(entry->value)}});
        groups.append(QVariantMap{{"key", heading}, {"rows", rows}});
    }
    return groups;
}

} // namespace Canasta
