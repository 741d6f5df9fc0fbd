#pragma once

#include "Tessel/Modules/Zendesk/ZendeskPages.h"
#include "Tessel/events/BackButtonController.h"
#include "engine/qt/QmlView.h"

#include <QUrl>
#include <QVariant>

namespace Tessel
{

enum class HelpPage
{
    Start,
    Article,
    Request
};
BOOST_DESCRIBE_ENUM(HelpPage, Start, Article, Request)

/// The window of the help centre, which shows one of its pages at a time. The pages are components of the same object.
class ZendeskUI : public QObject, public Engine::Component, public IBackButtonListener
{
    Q_OBJECT
    Q_PROPERTY(QString page READ PageName NOTIFY PageChanged)
    Q_PROPERTY(QVariant article READ ArticleModel NOTIFY PageChanged)
    Q_PROPERTY(QVariant startPage READ StartPageModel NOTIFY StartPageChanged)
    Q_PROPERTY(QVariant form READ FormModel NOTIFY FormChanged)
    Q_PROPERTY(QString contactAddress READ ContactAddress CONSTANT)

public:
    ZendeskUI(ZendeskMain& main, ZendeskHelpCenterUI& startPage, ZendeskArticleRender& article,
              ZendeskSupportUI& support);

    virtual void OpenHelpCenter();
    virtual void OnCloseButton();
    /// Leads to the start page, and from there out.
    void OnBackButtonPressed() override;

    Q_INVOKABLE void close();
    Q_INVOKABLE void back();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openArticle(int list, int index);
    Q_INVOKABLE void openForm();
    /// The input is "Name", "Email" or "Message".
    Q_INVOKABLE void type(const QString& input, const QString& text);
    Q_INVOKABLE void typeCustomField(int index, const QString& text);
    Q_INVOKABLE void selectCategory(int index);
    /// An empty URL removes the attachment.
    Q_INVOKABLE void attach(const QUrl& file);
    Q_INVOKABLE void send();

Q_SIGNALS:
    void PageChanged();
    void StartPageChanged();
    void FormChanged();

private:
    void ShowPage(HelpPage page);
    void EditForm(const std::function<void(ZendeskSupportUI::Form&)>& change);

    QString PageName() const;
    QVariant ArticleModel() const;
    QVariant StartPageModel() const;
    QVariant FormModel() const;
    static QString ContactAddress();

    ZendeskHelpCenterUI& _startPage;
    ZendeskArticleRender& _article;
    ZendeskSupportUI& _support;
    HelpPage _page = HelpPage::Start;
    Engine::QmlView _view{"Tessel/Modules/Zendesk/ui/HelpCenter.qml", *this, Engine::UiLayer::Prompts};
};

} // namespace Tessel
