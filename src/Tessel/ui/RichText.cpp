#include "Tessel/ui/RichText.h"

#include <QRegularExpression>

namespace Tessel::RichText
{
namespace
{

const QRegularExpression& Tags()
{
    static const QRegularExpression tags(R"re(<(/?)(b|i|u|color|link)(?:="?([^<>"]*)"?)?>)re");
    return tags;
}

QString Escaped(const QString& text)
{
    // The markup would swallow indents and runs of blanks, and reads a no-break space written as itself as a space
    // that a line may break at: only as an entity does it bind.
    static const QRegularExpression keptBlank("(?<=[ \n]) ");
    return text.toHtmlEscaped()
        .replace(keptBlank, "&nbsp;")
        .replace(QChar::Nbsp, "&nbsp;")
        .replace(QChar(0x202F), "&#8239;")
        .replace(QChar(0x2007), "&#8199;")
        .replace('\n', "<br>");
}

// Blanks alone between two links only keep them apart, which a line may not do where the second drops to the next
// line behind the blanks: each then has a line of its own.
bool PartsTwoLinks(const QString& between, bool afterLink, const QRegularExpressionMatch& next)
{
    return afterLink && !between.isEmpty() && between.trimmed().isEmpty() && !between.contains('\n') &&
           next.captured(2) == "link" && next.capturedLength(1) == 0;
}

// A link is one thing to tap, so it never wraps inside itself unless it is wider than a whole line.
QString EscapedInLink(const QString& text)
{
    return Escaped(text).replace(' ', "&nbsp;");
}

QString StyledTag(const QRegularExpressionMatch& tag)
{
    const bool closes = tag.capturedLength(1) > 0;
    const QString name = tag.captured(2);
    QString value = tag.captured(3);
    if (name == "link")
        return closes ? "</a>" : "<a href=\"" + value + "\">";
    if (name != "color")
        return '<' + tag.captured(1) + name + '>';

    // Qt puts the alpha first.
    if (value.startsWith('#') && value.size() == 9)
        value = '#' + value.right(2) + value.mid(1, 6);
    return closes ? "</font>" : "<font color=\"" + value + "\">";
}

} // namespace

std::string ToPlain(const std::string& text)
{
    return QString::fromStdString(text).remove(Tags()).toStdString();
}

std::string ToStyled(const std::string& text)
{
    const QString source = QString::fromStdString(text);
    QString styled;
    qsizetype position = 0;
    bool inLink = false;
    bool afterLink = false;
    for (const QRegularExpressionMatch& tag : Tags().globalMatch(source))
    {
        const QString between = source.mid(position, tag.capturedStart() - position);
        if (PartsTwoLinks(between, afterLink, tag))
            styled += "<br>";
        else
            styled += inLink ? EscapedInLink(between) : Escaped(between);
        styled += StyledTag(tag);
        const bool isLink = tag.captured(2) == "link";
        if (isLink)
            inLink = tag.capturedLength(1) == 0;
        // A link's own closing tags, as its underline's, may follow it.
        afterLink = (isLink && !inLink) || (afterLink && between.isEmpty() && tag.capturedLength(1) > 0);
        position = tag.capturedEnd();
    }
    return (styled + Escaped(source.mid(position))).toStdString();
}

} // namespace Tessel::RichText
