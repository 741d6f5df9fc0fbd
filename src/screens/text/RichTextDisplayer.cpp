/*
 * Fills placeholders in a text and cuts it into blocks for the view. SetText stores the formatted
 * text and signals a change, and GetBlocks parses it anew on each read. With a first header size
 * of 60, "<size={0}>Rules</size>" becomes a heading "Rules" of size 60.
 */
#include "screens/text/RichTextDisplayer.h"

#include "Tessel/localization/CompositeFormat.h"
#include "engine/io/Resources.h"
#include "engine/qt/Convert.h"

#include <QRegularExpression>

namespace Canasta
{

void RichTextDisplayer::LoadText(const std::string& resourcePath)
{
    if (const std::optional text = Engine::Resources::Load(resourcePath))
        SetText(*text);
}

void RichTextDisplayer::SetText(const std::string& text)
{
    const std::vector<Tessel::FormatArgument> sizes(headerSizes.begin(), headerSizes.end());
    // Formatted into a local first, so that an exception leaves _text as it was.
    std::string formatted = Tessel::CompositeFormat(text, sizes);
    if (formatted == _text)
        return;
    _text = std::move(formatted);
    Q_EMIT changed();
}

QVariantList RichTextDisplayer::GetBlocks() const
{
    // The tag must enclose the whole line. A line with a size tag only in its middle stays an
    // ordinary block, with the tag in its text.
    const QRegularExpression headingPattern(R"(^<size=(\d+)>(.*)</size>$)");
    QVariantList blocks;
    for (const QString& line : Engine::ToQt(_text).split('\n', Qt::SkipEmptyParts))
    {
        const QRegularExpressionMatch heading = headingPattern.match(line);
        // "Joker, a tab, 50" gives the text "Joker" and the value "50". Further tabs stay in the
        // value, and a line without a tab has an empty one.
        blocks.append(QVariantMap{{"isHeading", heading.hasMatch()},
                                  {"size", heading.hasMatch() ? heading.captured(1).toInt() : textSize},
                                  {"text", heading.hasMatch() ? heading.captured(2) : line.section('\t', 0, 0)},
                                  {"value", line.section('\t', 1)}});
    }
    return blocks;
}

} // namespace Canasta
