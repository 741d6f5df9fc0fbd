#pragma once

#include "game/save/StoredKeys.h"
#include "screens/settings/SettingsSubPanel.h"

#include <QVariantList>

namespace Canasta
{

struct StatisticsEntry
{
    StatisticsItem item;
    /// A row without a value is the heading of those after it.
    bool hasValue = true;
    /// The key of the unit.
    std::string valueSuffix;
    std::string value;

    void SetValue();
};

class StatisticsSettingsSubPanel final : public SettingsSubPanel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList groups READ GetGroups NOTIFY valuesChanged)

public:
    StatisticsSettingsSubPanel() : SettingsSubPanel("StatisticsPage.qml") {}

    void Clear();
    /// Each has the `key` of its heading, and `rows` with a `key` and a `value`.
    QVariantList GetGroups() const;

Q_SIGNALS:
    void valuesChanged();

protected:
    void Setup() override;
    void OnBeforeShow() override;
    SettingsTopBar::Key TitleKey() const override { return "Settings_Statistics"; }
    void TakeControlOfSecondaryButton(const DelegateButtonControl& control) override;

private:
    void SetValues();

    std::vector<StatisticsEntry> _itemList;
};

} // namespace Canasta
