/*
 * Connects the help pages to their QML view. Calls from QML run inside Engine::Guarded and change
 * a page object or the current page; the change signals then make QML read the properties again,
 * each built afresh from page state. The window registers for the back key when it opens and
 * unregisters when it closes.
 */
#include "Tessel/Modules/Zendesk/ui/ZendeskUI.h"

#include "Tessel/config/AppDeclination.h"
#include "engine/qt/Convert.h"
#include "engine/text/Json.h"

#include <QJsonDocument>

namespace Tessel
{
namespace
{

using Form = ZendeskSupportUI::Form;

template <class T>
QVariant ModelOf(const T& state)
{
    // Goes through JSON text so that QML gets plain maps and lists, with the described members
    // under their own names.
    return QJsonDocument::fromJson(QByteArray::fromStdString(Engine::ToJsonText(state))).toVariant();
}

} // namespace

ZendeskUI::ZendeskUI(ZendeskMain& main, ZendeskHelpCenterUI& startPage, ZendeskArticleRender& article,
                     ZendeskSupportUI& support)
    : _startPage(startPage), _article(article), _support(support)
{
    startPage.OnChanged.Subscribe(*this, [this] { Q_EMIT StartPageChanged(); });
    support.OnChanged.Subscribe(*this, [this] { Q_EMIT FormChanged(); });
    // Raised by Init: empties the article, opens a fresh form and returns to the start page.
    main.OnInitUIComponents.Subscribe(*this, [this] {
        _article.ClearArticleView();
        _support.Open();
        ShowPage(HelpPage::Start);
    });
}

void ZendeskUI::OpenHelpCenter()
{
    ShowPage(HelpPage::Start);
    // Load marks the page as loading before it returns, so the view never appears with the
    // previous list as if it were current.
    _startPage.Load();
    _view.Show();
    if (auto* backKey = BackButtonController::Instance())
        backKey->Register(this);
}

void ZendeskUI::OnCloseButton()
{
    ShowPage(HelpPage::Start);
    _view.Hide();
    if (auto* backKey = BackButtonController::Instance())
        backKey->Unregister(this);
}

void ZendeskUI::OnBackButtonPressed()
{
    // From the article or the form this leads to the start page; a further press closes.
    // OnCloseButton is virtual, so a subclass's own closing steps run too.
    _page == HelpPage::Start ? OnCloseButton() : ShowPage(HelpPage::Start);
}

void ZendeskUI::close()
{
    Engine::Guarded([this] { OnCloseButton(); });
}

void ZendeskUI::back()
{
    Engine::Guarded([this] { OnBackButtonPressed(); });
}

void ZendeskUI::reload()
{
    Engine::Guarded([this] { _startPage.Load(); });
}

void ZendeskUI::openArticle(int list, int index)
{
    Engine::Guarded([&] {
        // The at calls throw for an index outside the lists; a negative one becomes a huge size_t
        // and throws as well.
        const auto& articles = _startPage.GetPage().Lists.at(static_cast<std::size_t>(list)).Articles;
        // Rendered before the page is shown, because the article property is announced by
        // PageChanged.
        _article.Render(articles.at(static_cast<std::size_t>(index)));
        ShowPage(HelpPage::Article);
    });
}

void ZendeskUI::openForm()
{
    Engine::Guarded([this] {
        _support.Open();
        ShowPage(HelpPage::Request);
    });
}

void ZendeskUI::type(const QString& input, const QString& text)
{
    EditForm([&](Form& form) {
        // Any name other than "Name" or "Email" ends up in the message.
        ZendeskSupportUI::Input& typedInto = input == "Name" ? form.Name : input == "Email" ? form.Email : form.Message;
        typedInto.Text = text.toStdString();
        // Typing takes the mark away; the field is judged again at the next Send.
        typedInto.IsMarkedInvalid = false;
    });
}

void ZendeskUI::typeCustomField(int index, const QString& text)
{
    EditForm([&](Form& form) { form.CustomFields.at(static_cast<std::size_t>(index)).Value = text.toStdString(); });
}

void ZendeskUI::selectCategory(int index)
{
    EditForm([index](Form& form) { form.SelectedCategory = static_cast<std::size_t>(index); });
}

void ZendeskUI::attach(const QUrl& file)
{
    // toLocalFile gives an empty path for a URL that is not a local file, which leaves the form
    // without an attachment.
    EditForm([&](Form& form) { form.Attachment = file.toLocalFile().toStdString(); });
}

void ZendeskUI::send()
{
    Engine::Guarded([this] { _support.Send(); });
}

void ZendeskUI::ShowPage(HelpPage page)
{
    _page = page;
    // Emitted even if the page stays the same, since the article may have changed.
    Q_EMIT PageChanged();
}

void ZendeskUI::EditForm(const std::function<void(Form&)>& change)
{
    Engine::Guarded([&] { _support.Edit(change); });
}

QString ZendeskUI::PageName() const
{
    return Engine::ToQt(Engine::EnumName(_page));
}

QVariant ZendeskUI::ArticleModel() const
{
    return ModelOf(_article.GetArticleView());
}

QVariant ZendeskUI::StartPageModel() const
{
    return ModelOf(_startPage.GetPage());
}

QVariant ZendeskUI::FormModel() const
{
    return ModelOf(_support.GetForm());
}

QString ZendeskUI::ContactAddress()
{
    const AppDeclination* app = AppDeclinationManager::AppDeclination();
    // Without an app declination the address is an empty string.
    return app ? Engine::ToQt(app->ContactUsEmail) : QString();
}

} // namespace Tessel
