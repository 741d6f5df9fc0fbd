/*
 * Fills in what the help pages leave to the app: which categories are listed, how a form starts,
 * what a request says and which ads are kept away while the window is open. Init first resets the
 * pages and then starts the connection, so they are usable before it stands. Name and email pass
 * through the preferences from one request to the next form.
 */
#include "Tessel/Modules/Zendesk/ui/ZendeskVariants.h"

#include "Tessel/Modules/Zendesk/ZenDeskManager.h"
#include "Tessel/config/AppDeclination.h"
#include "engine/io/PreferenceStore.h"
#include "engine/text/Text.h"
#include "platform/Sdk.h"

namespace Tessel
{
namespace
{

constexpr const char* NameKey = "zendeskName";
constexpr const char* EmailKey = "zendeskEmail";
// Counted from zero, so a new form starts on the second category.
constexpr std::size_t FirstSelectedCategory = 1;
constexpr ZtAdType BannedAds[] = {ZtAdType::Banner, ZtAdType::MediumRect};

ZendeskSupportUI::Input NewInput(std::string text)
{
    return {.Text = std::move(text), .FrameColor = "#D8DCDE"};
}

std::string FieldValueOf(const std::string& label)
{
    // "Bugs, Crashes" becomes "bugs__crashes": the comma and the space each give an underscore.
    return Engine::ToLower(Engine::ReplaceAll(Engine::ReplaceAll(label, " ", "_"), ",", "_"));
}

} // namespace

void ZendeskMainVariant::Init()
{
    if (IsInitialisationInProgress())
        return;
    OnInitUIComponents.Raise();
    StartCoreInitialisation();
}

bool ZendeskMainVariant::WasUserAuthenticatedBefore()
{
    // Runs at each connection attempt, retries included, so each one begins with the user
    // information deleted.
    Platform::Sdk<Platform::IZendeskSdk>().DeleteUserInformation();
    return false;
}

void ZendeskUIVariant::OpenHelpCenter()
{
    // Bans are set before the window shows and lifted after it hides. Both calls must pass the
    // same _ban.
    for (const ZtAdType adType : BannedAds)
        AdVisibilityBanManager::AddBan(adType, _ban);
    ZendeskUI::OpenHelpCenter();
}

void ZendeskUIVariant::OnCloseButton()
{
    ZendeskUI::OnCloseButton();
    for (const ZtAdType adType : BannedAds)
        AdVisibilityBanManager::RemoveBan(adType, _ban);
}

void ZendeskHelpCenterUIVariant::RenderMyHelpCenter()
{
    try
    {
        ClearPage();
        // Categories whose id is not among the app's faqIDs are left out; the rest keep the order
        // in which they were loaded.
        for (const Platform::HelpCategory& category : Categories())
            if (std::ranges::count(AppDeclinationManager::Required().faqIDs, category.Id) > 0)
                AddCategory(category);
    }
    catch (...)
    {
        // Ends loading on this path too, or the page would stay in its loading state after an
        // exception.
        EndLoading();
        throw;
    }
    EndLoading();
}

void ZendeskHelpCenterUIVariant::AddCategory(const Platform::HelpCategory& category)
{
    std::string header = RemoveHtml(category.Name);
    // The exchange hands the header to the first section and leaves it empty for the rest: "Play"
    // with two sections gives "Play" and "". A category without sections adds nothing.
    for (const Platform::HelpSection& section : category.Sections)
        AddArticleList(std::exchange(header, {}), section);
}

void ZendeskArticleRenderVariant::ClearArticleView()
{
    // Forgetting the last body makes the next Render rebuild the paragraphs even for the same
    // article.
    _lastText.clear();
    // Keeps the title's entry, which Render writes to without a check.
    _articleView.resize(1);
}

void ZendeskSupportUIVariant::InitCreateRequestPanel()
{
    _form.Name = NewInput(Engine::Prefs().GetString(NameKey));
    _form.Email = NewInput(Engine::Prefs().GetString(EmailKey));
    _form.Message = NewInput("");
    _form.FeedbackToast.clear();
    _form.FeedbackPanel.clear();
    _form.SelectedCategory = FirstSelectedCategory;
    // Lifts the lock that an earlier request may have left on the form.
    SetUsable(true);
    AddCustomFieldInputs();
}

Platform::SupportRequest ZendeskSupportUIVariant::CreateRequestWrapperObject(
    const std::string& userName, const std::string& email, const std::string& message,
    std::vector<Platform::SupportField> customFields)
{
    // Saved while the request is built, so the next form is prefilled even if the delivery fails.
    Engine::Prefs().SetString(NameKey, userName);
    Engine::Prefs().SetString(EmailKey, email);

    // Throws if the selected index lies outside the categories; Send has not locked the form by
    // then.
    const std::string& category = _form.Categories.at(_form.SelectedCategory).Label;
    customFields = {{Settings().CategoryFieldId, FieldValueOf(category)}};
    // The attachment is not set here, as Send adds it to the returned request.
    return {.Name = userName,
            .Email = email,
            .Subject = ZenDeskManager::GetZendeskSubject(),
            .Body = fmt::format("{} \n \nCategory: {}\n{}", message, category, ZenDeskManager::GetZenDeskBody()),
            .CustomFields = std::move(customFields)};
}

} // namespace Tessel
