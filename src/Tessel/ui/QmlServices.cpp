/*
 * Gives QML its texts and icons. Installation puts a text service and an icon provider into the
 * QML engine. When the language changes, the service raises its revision and signals it, so
 * bindings that pass the revision to a lookup are evaluated again.
 */
#include "Tessel/ui/QmlServices.h"

#include "Tessel/localization/LocalizationController.h"
#include "Tessel/ui/RichText.h"
#include "engine/io/Resources.h"
#include "engine/qt/Convert.h"
#include "engine/qt/LineBalance.h"
#include "engine/qt/QmlView.h"

#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace Tessel
{
namespace
{

using Engine::ToQt;

/// Draws "<name>/<RRGGBB>": the icon assets/icons/<name>.svg, with that as its current colour.
class IconProvider final : public QQuickImageProvider
{
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        // For "gear/FF8800" this loads icons/gear.svg, and the part after the slash becomes the
        // colour #FF8800.
        const std::optional svg = Engine::Resources::Load("icons/" + id.section('/', 0, 0).toStdString() + ".svg");
        if (!svg)
            return {};

        // The colour is put into the SVG source before it is parsed.
        QSvgRenderer renderer(ToQt(*svg).replace("currentColor", '#' + id.section('/', 1)).toUtf8());
        *size = requestedSize.isEmpty() ? renderer.defaultSize() : requestedSize;
        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels, so it must be cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return image;
    }
};

} // namespace

void InstallQmlServices()
{
    if (QQmlEngine* qml = Engine::FindQmlEngine())
    {
        // The engine is the parent and deletes the service along with itself.
        qml->rootContext()->setContextProperty("textService", new TextService(qml));
        // The engine takes ownership of the provider, hence the release.
        qml->addImageProvider("icon", std::make_unique<IconProvider>().release());
    }
}

TextService::TextService(QObject* parent) : QObject(parent)
{
    LocalizationController::OnLocalizationUpdateEvent().Subscribe(*this, [this] {
        // Raised before the signal, so that bindings read the new number.
        ++_revision;
        Q_EMIT LanguageChanged();
    });
    // Loading applies a language, which must not happen in the middle of a binding.
    LocalizationController::LoadSettings();
}

QString TextService::get(const QString& key, int) const
{
    return ToQt(LocalizationController::Get(key.toStdString()));
}

QString TextService::format(const QString& key, const QString& fallback, const QStringList& parameters, int) const
{
    std::vector<std::string> texts;
    for (const QString& parameter : parameters)
        texts.push_back(parameter.toStdString());
    return ToQt(LocalizationController::Get(key.toStdString(), fallback.toStdString(), texts));
}

// Font.AllUppercase knows no language: a Turkish i keeps its dot in capitals, and Greek drops its accents there.
QString TextService::forCapitals(const QString& text, int) const
{
    switch (LocalizationController::CurrentLanguage())
    {
    // Only the small dotted i is swapped: "izmir" becomes "İzmİr", which capitalizes to "İZMİR".
    case Language::Turkish: return QString(text).replace(u'i', u'\u0130');
    case Language::Greek: {
        // Matches a Greek letter, perhaps with a diaeresis, followed by an acute accent. Only the
        // accent goes; the diaeresis stays, and so does the accent on a Latin é.
        static const QRegularExpression tonos(QStringLiteral("(\\p{Greek}\\x{0308}?)\\x{0301}"));
        // Decomposing first splits the accent from its letter, since the pattern cannot match a
        // precomposed character. The result is composed again afterwards.
        return text.normalized(QString::NormalizationForm_D)
            .replace(tonos, QStringLiteral("\\1"))
            .normalized(QString::NormalizationForm_C);
    }
    default: return text;
    }
}

QString TextService::styled(const QString& richText) const
{
    return ToQt(RichText::ToStyled(richText.toStdString()));
}

qreal TextService::balancedWidth(const QString& text, bool styled, const QFont& font, qreal width) const
{
    return Engine::BalancedWidth(text, styled, font, width);
}

QString TextService::withoutLoneLastWord(const QString& text, bool styled, const QFont& font, qreal width) const
{
    return Engine::WithoutLoneLastWord(text, styled, font, width);
}

} // namespace Tessel
