/*
 * Declares the rules page, which lends QML two member objects, one for the text and one for its
 * links. Both live inside the page, so their addresses stay the same and the properties can be
 * constant, but they must not be used after the page is gone.
 */
#pragma once

#include "screens/settings/SettingsSubPanel.h"
#include "screens/text/RichTextDisplayer.h"
#include "screens/text/SimpleOpenHyperlinks.h"

namespace Canasta
{

/// The rules of the game, from assets/Rules/ in the current language.
class RulesSettingsSubPanel final : public SettingsSubPanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* displayer READ GetDisplayer CONSTANT)
    Q_PROPERTY(QObject* links READ GetLinks CONSTANT)

public:
    RulesSettingsSubPanel();

    QObject* GetDisplayer() { return &_richTextDisplayer; }
    QObject* GetLinks() { return &_links; }

protected:
    void Setup() override {}
    void OnBeforeShow() override;
    SettingsTopBar::Key TitleKey() const override { return "Rules"; }

private:
    RichTextDisplayer _richTextDisplayer;
    SimpleOpenHyperlinks _links;
};

} // namespace Canasta
