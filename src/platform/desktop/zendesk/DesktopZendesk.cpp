#include "platform/desktop/zendesk/DesktopZendesk.h"

#include "engine/io/Resources.h"
#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdkCalls.h"
#include "platform/zendesk/IZendeskSdk.h"

namespace Platform
{
namespace
{

constexpr const char* Service = "Zendesk";

struct HelpDeskState
{
    /// The address of whoever wrote last.
    std::string user;
    std::vector<SupportRequest> requests;
};
BOOST_DESCRIBE_STRUCT(HelpDeskState, (), (user, requests))

void RequireNetwork()
{
    if (!Engine::IsOnline())
        throw SdkError("The help desk cannot be reached");
}

std::optional<std::vector<HelpCategory>> ArticlesIn(const std::string& language)
{
    return Engine::Resources::LoadAsset<std::vector<HelpCategory>>("desktop/HelpCenter/" + language);
}

class DesktopZendesk final : public IZendeskSdk
{
public:
    Engine::Routine Initialize(ZendeskAccount account, bool resumesUser) override
    {
        co_await TakeRequest(Service, "Initialize", account.Url, account.Locale, resumesUser);
        RequireNetwork();
        _locale = account.Locale;
    }

    void DeleteUserInformation() override
    {
        TakeCall(Service, "DeleteUserInformation");
        auto state = DesktopDevice::Current().LoadState<HelpDeskState>(Service);
        if (!std::exchange(state.user, {}).empty())
            DesktopDevice::Current().SaveState(Service, state);
    }

    Engine::Task<std::vector<HelpCategory>> LoadHelpCenter(std::string language) override
    {
        co_await TakeRequest(Service, "LoadHelpCenter", language);
        RequireNetwork();
        auto categories = ArticlesIn(language);
        if (!categories)
            categories = ArticlesIn(_locale);
        if (!categories)
            throw SdkError("The help centre has no articles in " + language);
        co_return std::move(*categories);
    }

    Engine::Task<SupportDelivery> CreateRequest(SupportRequest request) override
    {
        co_await TakeRequest(Service, "CreateRequest", request);
        RequireNetwork();
        auto state = DesktopDevice::Current().LoadState<HelpDeskState>(Service);
        state.user = request.Email;
        state.requests.push_back(std::move(request));
        DesktopDevice::Current().SaveState(Service, state);
        co_return SupportDelivery::KeptOnDevice;
    }

private:
    std::string _locale;
};

} // namespace

void InstallZendesk()
{
    InstallSdk<IZendeskSdk>(std::make_shared<DesktopZendesk>());
}

} // namespace Platform
