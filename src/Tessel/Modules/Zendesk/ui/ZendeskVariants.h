// What this framework changes about the help desk's screens.
#pragma once

#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "Tessel/Modules/Zendesk/ui/ZendeskUI.h"

namespace Tessel
{

class ZenDeskDontDestroy final : public Engine::Component
{
protected:
    void Awake() override { GetObject().KeepAcrossScenes(); }
};

/// Starts when it is told to, not with its object, and every player starts as a stranger.
class ZendeskMainVariant final : public ZendeskMain
{
public:
    using ZendeskMain::ZendeskMain;

    void Init() override;
    void InitImmediate() { Init(); }
    bool WasUserAuthenticatedBefore() override;
};

/// Keeps banners and rectangles off the screen while it is open.
class ZendeskUIVariant final : public ZendeskUI
{
public:
    using ZendeskUI::ZendeskUI;

    void OpenHelpCenter() override;
    void OnCloseButton() override;

private:
    AdVisibilityBan _ban{"Zendesk On Screen"};
};

/// Lists only this app's categories, for the account serves other apps too.
class ZendeskHelpCenterUIVariant final : public ZendeskHelpCenterUI
{
public:
    using ZendeskHelpCenterUI::ZendeskHelpCenterUI;

    void RenderMyHelpCenter() override;

private:
    void AddCategory(const Platform::HelpCategory& category);
};

class ZendeskArticleRenderVariant final : public ZendeskArticleRender
{
public:
    void ClearArticleView() override;
};

/// Remembers who wrote last, and adds the category and the device's details to the message.
class ZendeskSupportUIVariant final : public ZendeskSupportUI
{
public:
    using ZendeskSupportUI::ZendeskSupportUI;

    void InitCreateRequestPanel() override;
    Platform::SupportRequest CreateRequestWrapperObject(const std::string& userName, const std::string& email,
                                                        const std::string& message,
                                                        std::vector<Platform::SupportField> customFields) override;
};

} // namespace Tessel
