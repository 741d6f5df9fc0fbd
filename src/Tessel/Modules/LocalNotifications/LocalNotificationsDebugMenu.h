/*
 * Declares the debug page of the local notifications, whose rows are rebuilt whenever it is
 * enabled.
 */
#pragma once

#include "qa/DebugPageType.h"

namespace Tessel
{

class LocalNotificationsDebugMenu final : public DebugMenuPage
{
public:
    static constexpr Engine::Color TabColor = ServiceTabColor;

    std::string PageTitle() const override { return "Local Notifications"; }

protected:
    void OnEnable() override;

private:
    void AddPermissionRows();
    void AddTestButtons();
    void AddScheduleRows();
    void RefreshNext();
    void RefreshUpcoming();
    void RefreshLists();
    void EnableRefreshButtons(bool enabled);

    // AddScheduleRows sets these four anew for each layout, and the refresh methods use them
    // without a check.
    Engine::Handle<ButtonControl> _refreshNext;
    Engine::Handle<ButtonControl> _refreshUpcoming;
    Engine::Handle<TextControl> _next;
    Engine::Handle<TextControl> _upcoming;
};

} // namespace Tessel
