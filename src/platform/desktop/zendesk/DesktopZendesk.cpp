/*
 * Stands in for a help desk with articles from the assets and requests saved on the device. Each
 * request first waits on TakeRequest, then checks the network, and only then reads or changes
 * anything. The last writer's address and the requests share one saved state, which is loaded
 * afresh for every change and trimmed to the file limit before it is written.
 */
#include "platform/desktop/zendesk/DesktopZendesk.h"

#include "engine/core/Logger.h"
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
    // Oldest first, as new ones are appended; the trimming relies on this order.
    std::vector<SupportRequest> requests;
};
BOOST_DESCRIBE_STRUCT(HelpDeskState, (), (user, requests))

void RequireNetwork()
{
    if (!Engine::IsOnline())
        throw SdkError("The help desk cannot be reached");
}

// The requests kept only grow, and no read takes a file longer than the limit, so the oldest give way to the newest
// that fit. Each request takes its own text and a comma in the file.
void KeepTheNewestThatFit(HelpDeskState& state)
{
    std::size_t length = Engine::ToJsonText(state).size();
    std::size_t dropped = 0;
    // The newest request is kept even if it alone exceeds the limit. With a limit of 100, a length
    // of 130 and oldest requests of 20 and 15, the length falls to 109 and then 93, so two are
    // dropped. Subtracting saves writing out the whole state again for each step.
    for (; length > Engine::StoredFileLimit && dropped + 1 < state.requests.size(); ++dropped)
        length -= Engine::ToJsonText(state.requests[dropped]).size() + 1;
    if (dropped == 0)
        return;
    state.requests.erase(state.requests.begin(), state.requests.begin() + static_cast<std::ptrdiff_t>(dropped));
    Engine::Log().Write(Engine::LogLevel::Warning,
                        fmt::format("The oldest requests give way to the newest: {} dropped, {} kept within {} MB",
                                    dropped, state.requests.size(), Engine::StoredFileLimit / 1024 / 1024));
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
        // Kept as the fallback language for LoadHelpCenter. It is set only after the network
        // check, so a failed start leaves the former one.
        _locale = account.Locale;
    }

    void DeleteUserInformation() override
    {
        TakeCall(Service, "DeleteUserInformation");
        auto state = DesktopDevice::Current().LoadState<HelpDeskState>(Service);
        // The address is cleared and tested in one step, and the file is written only if there was
        // one to clear.
        if (!std::exchange(state.user, {}).empty())
            DesktopDevice::Current().SaveState(Service, state);
    }

    Engine::Task<std::vector<HelpCategory>> LoadHelpCenter(std::string language) override
    {
        co_await TakeRequest(Service, "LoadHelpCenter", language);
        RequireNetwork();
        auto categories = ArticlesIn(language);
        // A language without articles gets those of the account's locale; the error comes only
        // when both are missing.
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
        // The address is copied before the next line moves the request away. Nothing is awaited
        // between loading and saving, so no other routine on this thread can change the state in
        // between.
        state.user = request.Email;
        state.requests.push_back(std::move(request));
        KeepTheNewestThatFit(state);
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
