// The help desk's connection and its three pages, as state without a look. What an app decides for itself is left to
// the subclasses in ZendeskVariants.h.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/zendesk/IZendeskSdk.h"

#include <optional>

namespace Tessel
{

/// What a request may be about.
struct SupportCategory
{
    /// As the help desk knows it.
    std::string Label;
    /// What the player reads.
    std::string Key;
};
BOOST_DESCRIBE_STRUCT(SupportCategory, (), (Label, Key))

/// A further question that the account asks in the form.
struct SupportInput
{
    std::int64_t Id = 0;
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(SupportInput, (), (Id, Key, Value))

/// The resource "Zendesk".
struct ZendeskSettings
{
    Platform::ZendeskAccount Account;
    std::int64_t CategoryFieldId = 0;
    std::vector<SupportCategory> Categories;
    std::vector<SupportInput> CustomFields;
};
BOOST_DESCRIBE_STRUCT(ZendeskSettings, (), (Account, CategoryFieldId, Categories, CustomFields))

std::string RemoveHtml(const std::string& html);

class ZendeskMain : public Engine::Component
{
public:
    explicit ZendeskMain(Platform::ZendeskAccount account) : _account(std::move(account)) {}

    /// The pages are to be put into their first state.
    Engine::Event<> OnInitUIComponents;

    virtual void Init() = 0;
    virtual bool WasUserAuthenticatedBefore() = 0;

    /// Tries again when the start has failed, as it does offline. Throws when that fails too.
    Engine::Routine AwaitConnection();

protected:
    bool IsInitialisationInProgress() const { return _inProgress; }
    void StartCoreInitialisation();

private:
    Engine::Routine InitialiseCore();

    Platform::ZendeskAccount _account;
    bool _inProgress = false;
    bool _connected = false;
};

/// The start page, which lists the articles.
class ZendeskHelpCenterUI : public Engine::Component
{
public:
    struct ArticleList
    {
        /// Empty for a list that continues the category above it.
        std::string Header;
        std::string Name;
        std::int64_t SectionId = 0;
        /// With plain titles.
        std::vector<Platform::HelpArticle> Articles;

        BOOST_DESCRIBE_CLASS(ArticleList, (), (Header, Name, SectionId, Articles), (), ())
    };

    struct Page
    {
        bool IsLoading = false;
        bool ShowsError = false;
        std::vector<ArticleList> Lists;

        BOOST_DESCRIBE_CLASS(Page, (), (IsLoading, ShowsError, Lists), (), ())
    };

    explicit ZendeskHelpCenterUI(ZendeskMain& main) : _main(main) {}

    Engine::Event<> OnChanged;

    const Page& GetPage() const { return _page; }
    /// Fetches the articles in the current language, and renders them.
    void Load();
    virtual void RenderMyHelpCenter() = 0;

protected:
    const std::vector<Platform::HelpCategory>& Categories() const { return _categories; }
    void ClearPage() { _page.Lists.clear(); }
    void AddArticleList(std::string header, const Platform::HelpSection& section);
    void EndLoading();

private:
    Engine::Routine Fetch();

    ZendeskMain& _main;
    std::vector<Platform::HelpCategory> _categories;
    Page _page;
    Engine::RoutineHandle _fetch;
};

class ZendeskArticleRender : public Engine::Component
{
public:
    /// The title, and then the paragraphs as rich text.
    const std::vector<std::string>& GetArticleView() const { return _articleView; }

    void Render(const Platform::HelpArticle& article);
    virtual void ClearArticleView() = 0;

protected:
    std::vector<std::string> _articleView{""};
    std::string _lastText;
};

/// The form in which a player writes to the help desk.
class ZendeskSupportUI : public Engine::Component
{
public:
    struct Input
    {
        std::string Text;
        bool IsShown = true;
        bool IsEditable = true;
        bool IsMarkedInvalid = false;
        std::string FrameColor;

        BOOST_DESCRIBE_CLASS(Input, (), (Text, IsShown, IsEditable, IsMarkedInvalid, FrameColor), (), ())
    };

    struct Form
    {
        Input Name, Email, Message;
        std::vector<SupportCategory> Categories;
        std::size_t SelectedCategory = 0;
        std::vector<SupportInput> CustomFields;
        std::string Attachment;
        bool ButtonsUsable = true;
        /// The keys of a remark beside the form, and of the text that takes its place. Empty while they are hidden.
        std::string FeedbackToast, FeedbackPanel;

        BOOST_DESCRIBE_CLASS(Form, (),
                             (Name, Email, Message, Categories, SelectedCategory, CustomFields, Attachment,
                              ButtonsUsable, FeedbackToast, FeedbackPanel),
                             (), ())
    };

    ZendeskSupportUI(ZendeskMain& main, ZendeskSettings settings);

    Engine::Event<> OnChanged;

    const Form& GetForm() const { return _form; }
    void Edit(const std::function<void(Form&)>& change);
    /// A new form. An answer to an earlier one no longer shows.
    void Open();
    /// Marks what is missing, or else sends the request.
    void Send();

    virtual void InitCreateRequestPanel() = 0;
    virtual Platform::SupportRequest CreateRequestWrapperObject(const std::string& userName, const std::string& email,
                                                                const std::string& message,
                                                                std::vector<Platform::SupportField> customFields) = 0;

protected:
    const ZendeskSettings& Settings() const { return _settings; }
    void SetUsable(bool usable);
    void AddCustomFieldInputs() { _form.CustomFields = _settings.CustomFields; }

    Form _form;

private:
    bool Validate();
    Engine::Routine Deliver(Platform::SupportRequest request);

    ZendeskMain& _main;
    ZendeskSettings _settings;
    int _formsOpened = 0;
};

} // namespace Tessel
