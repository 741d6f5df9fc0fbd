/*
 * Holds the logic behind the help centre's pages: connecting to the help desk, fetching and
 * cleaning articles, and checking and sending the support form. Fetching and sending both pass
 * through AwaitConnection, which starts or joins a connection attempt and throws if it fails.
 * Pages keep their state in plain structs and raise OnChanged after changing them, while
 * subclasses decide what is rendered and what a request contains.
 */
#include "Tessel/Modules/Zendesk/ZendeskPages.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/text/Text.h"
#include "platform/Sdk.h"

#include <QRegularExpression>
#include <QString>

namespace Tessel
{
namespace
{

Platform::IZendeskSdk& HelpDesk()
{
    return Platform::Sdk<Platform::IZendeskSdk>();
}

// Tags go before entities are decoded, so an escaped "&lt;b&gt;" survives as the visible text
// "<b>" instead of being removed as a tag.
std::string WithoutTags(const std::string& html, const char* tagPattern)
{
    std::string text = QString::fromStdString(html).remove(QRegularExpression(tagPattern)).toStdString();
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not as
    // "<".
    constexpr std::pair<const char*, const char*> Entities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                                {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, character] : Entities)
        text = Engine::ReplaceAll(std::move(text), entity, character);
    return std::string(Engine::Trim(text));
}

// Bold and italics are all of an article's markup that the page can show.
std::string ToRichText(const std::string& html)
{
    // The lookahead spares the plain opening and closing tags of b and i. "<br>" still goes, since
    // its b is not followed by ">".
    return WithoutTags(html, "<(?!/?[bi]>)[^>]*>");
}

bool IsMailAddress(std::string_view text)
{
    // Wants a single @ with text before it and a dot inside the part after it, with no whitespace.
    const QRegularExpression address(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    return address.match(QString::fromUtf8(text)).hasMatch();
}

std::string Typed(const ZendeskSupportUI::Input& input)
{
    return std::string(Engine::Trim(input.Text));
}

std::string CurrentLanguageCode()
{
    using namespace LocalizationController;
    return GetISOCountryCodeFromLanguage(CurrentLanguage()).value_or("");
}

} // namespace

std::string RemoveHtml(const std::string& html)
{
    return WithoutTags(html, "<[^>]*>");
}

Engine::Routine ZendeskMain::AwaitConnection()
{
    // A caller that arrives during an attempt waits for that one instead of starting another.
    if (!_connected && !_inProgress)
        StartCoreInitialisation();
    co_await Engine::Until([this] { return !_inProgress; });
    if (!_connected)
        throw std::runtime_error("The help desk is not connected");
}

void ZendeskMain::StartCoreInitialisation()
{
    // Set before the routine starts, so that AwaitConnection sees the attempt as running and does
    // not pass its wait too early.
    _inProgress = true;
    Engine::StartRoutine(*this, InitialiseCore());
}

Engine::Routine ZendeskMain::InitialiseCore()
{
    try
    {
        Engine::Routine start = HelpDesk().Initialize(_account, WasUserAuthenticatedBefore());
        co_await std::move(start);
        _connected = true;
    }
    catch (const std::runtime_error& error)
    {
        Debug::LogWarningFormat("The help desk did not start: {}", error.what());
    }
    // Cleared after a caught failure as well, which wakes the waiting callers and lets a later
    // call try again.
    _inProgress = false;
}

void ZendeskHelpCenterUI::Load()
{
    // Stops an earlier fetch, so that its late answer cannot replace the page of this one.
    _fetch.Stop();
    _page = {.IsLoading = true};
    OnChanged.Raise();
    _fetch = Engine::StartRoutine(*this, Fetch());
}

Engine::Routine ZendeskHelpCenterUI::Fetch()
{
    try
    {
        co_await _main.AwaitConnection();
        _categories = co_await HelpDesk().LoadHelpCenter(CurrentLanguageCode());
    }
    catch (const std::runtime_error& error)
    {
        Debug::LogWarningFormat("The help centre did not load: {}", error.what());
        // Old categories are dropped, and rendering still follows, so the page leaves its loading
        // state with the error flag set.
        _categories.clear();
        _page.ShowsError = true;
    }
    RenderMyHelpCenter();
}

void ZendeskHelpCenterUI::AddArticleList(std::string header, const Platform::HelpSection& section)
{
    // Works on a copy of the articles: titles become plain text here, while bodies keep their
    // markup for ZendeskArticleRender.
    ArticleList list{std::move(header), RemoveHtml(section.Name), section.Id, section.Articles};
    for (Platform::HelpArticle& article : list.Articles)
        article.Title = RemoveHtml(article.Title);
    _page.Lists.push_back(std::move(list));
}

void ZendeskHelpCenterUI::EndLoading()
{
    _page.IsLoading = false;
    OnChanged.Raise();
}

void ZendeskArticleRender::Render(const Platform::HelpArticle& article)
{
    // The first entry is reserved for the title, which is updated even when the body is the same
    // and the paragraphs are kept.
    _articleView.front() = article.Title;
    if (article.Body == _lastText)
        return;

    ClearArticleView();
    // Stored after the clearing, because ClearArticleView may empty it, as the variant's does.
    _lastText = article.Body;
    // "<p>A</p><p><b>B</b></p>" gives the paragraphs "A" and "<b>B</b>"; pieces left empty are
    // dropped.
    for (const std::string& html : Engine::Split(Engine::ReplaceAll(article.Body, "</p>", "\n"), '\n'))
        if (std::string paragraph = ToRichText(html); !paragraph.empty())
            _articleView.push_back(std::move(paragraph));
}

ZendeskSupportUI::ZendeskSupportUI(ZendeskMain& main, ZendeskSettings settings)
    : _main(main), _settings(std::move(settings))
{
    _form.Categories = _settings.Categories;
}

void ZendeskSupportUI::Edit(const std::function<void(Form&)>& change)
{
    change(_form);
    OnChanged.Raise();
}

void ZendeskSupportUI::Open()
{
    // Makes any delivery still under way belong to an older form, which Deliver checks.
    ++_formsOpened;
    _form.Attachment.clear();
    InitCreateRequestPanel();
    OnChanged.Raise();
}

void ZendeskSupportUI::Send()
{
    if (_form.ButtonsUsable && Validate())
    {
        std::vector<Platform::SupportField> fields;
        for (const SupportInput& input : _form.CustomFields)
            fields.push_back({input.Id, input.Value});

        auto request =
            CreateRequestWrapperObject(Typed(_form.Name), Typed(_form.Email), _form.Message.Text, std::move(fields));
        request.Attachment = _form.Attachment;
        _form.FeedbackToast.clear();
        // Locks the form only once the request is built, so an exception while building leaves it
        // usable. The lock also makes a second Send pass without effect.
        SetUsable(false);
        Engine::StartRoutine(*this, Deliver(std::move(request)));
    }
    OnChanged.Raise();
}

void ZendeskSupportUI::SetUsable(bool usable)
{
    _form.ButtonsUsable = _form.Name.IsEditable = _form.Email.IsEditable = _form.Message.IsEditable = usable;
}

bool ZendeskSupportUI::Validate()
{
    // Every field is marked before the result is formed, so the player sees all the problems at
    // once.
    _form.Name.IsMarkedInvalid = Typed(_form.Name).empty();
    _form.Email.IsMarkedInvalid = !IsMailAddress(Typed(_form.Email));
    _form.Message.IsMarkedInvalid = Typed(_form.Message).empty();
    return !_form.Name.IsMarkedInvalid && !_form.Email.IsMarkedInvalid && !_form.Message.IsMarkedInvalid;
}

Engine::Routine ZendeskSupportUI::Deliver(Platform::SupportRequest request)
{
    // Taken before the first wait. If form 1 is sent and form 2 opened meanwhile, 1 differs from 2
    // and the outcome is not shown, though the request itself still goes on.
    const int form = _formsOpened;
    std::optional<Platform::SupportDelivery> delivery;
    try
    {
        co_await _main.AwaitConnection();
        Engine::Task<Platform::SupportDelivery> creation = HelpDesk().CreateRequest(std::move(request));
        delivery = co_await std::move(creation);
    }
    catch (const std::runtime_error& error)
    {
        Debug::LogWarningFormat("The support request was not sent: {}", error.what());
    }
    if (form != _formsOpened)
        co_return;

    if (delivery)
        _form.FeedbackPanel = delivery == Platform::SupportDelivery::Sent ? "ts_help_sent" : "ts_help_kept";
    else
        _form.FeedbackToast = "ts_help_send_failed";
    // After a delivery the form stays locked, as the panel takes its place. After a failure it is
    // unlocked for another try.
    SetUsable(!delivery);
    OnChanged.Raise();
}

} // namespace Tessel
