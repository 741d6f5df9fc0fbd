#include "engine/qt/LineBalance.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Engine
{
namespace
{

// Below this the search stops; a text is then at most a pixel wider than it needs.
constexpr qreal Precision = 0.5;
// What a label and this measure may differ by in rounding, so that the label never needs a line more.
constexpr qreal Margin = 1.5;

int LineCount(QTextDocument& document, qreal width)
{
    document.setTextWidth(width);
    document.documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

struct Line
{
    // Positions in the document.
    int Start = 0;
    int Length = 0;
    qreal Width = 0;

    int End() const { return Start + Length; }
    Line MovedBy(int characters) const { return {Start + characters, Length, Width}; }
    bool operator==(const Line& other) const { return Start == other.Start && Length == other.Length; }
};

std::vector<Line> LinesOf(QTextDocument& document, qreal width)
{
    document.setTextWidth(width);
    document.documentLayout()->documentSize();
    std::vector<Line> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int index = 0; index < block.layout()->lineCount(); ++index)
        {
            const QTextLine line = block.layout()->lineAt(index);
            lines.push_back({block.position() + line.textStart(), line.textLength(), line.naturalTextWidth()});
        }
    return lines;
}

// Whether the last line holds one word, after the line above in the same paragraph: a line after a line break of the
// text's own is meant to stand alone, however short.
bool EndsOnLoneWord(const QTextDocument& document, const Line& above, const Line& last)
{
    if (above.End() != last.Start || document.characterAt(last.Start - 1) == QChar::LineSeparator)
        return false;
    bool hasWord = false;
    bool spaceAfterWord = false;
    for (int at = last.Start; at < last.End(); ++at)
    {
        const bool space = PartsWords(document.characterAt(at));
        if (!space && spaceAfterWord)
            return false;
        hasWord = hasWord || !space;
        spaceAfterWord = hasWord && space;
    }
    return hasWord;
}

// A line may break after a space, and after the hyphen of a word such as "e-mail". A bound space is a no-break space;
// a bound hyphen keeps its glyph, and so its width, with a word joiner after it: with a narrower no-break hyphen the
// bound words would fit where the others did not, and the lines would fall otherwise.
constexpr QChar WordJoiner(0x2060);

bool Binds(QChar character, QChar next)
{
    return character == ' ' || (character == '-' && next != WordJoiner);
}

QString BoundFormOf(QChar character)
{
    return character == ' ' ? QString(QChar::Nbsp) : QString(character) + WordJoiner;
}

// In markup a bound space is the entity, which is all that a Qt Quick Text reads as binding there.
QString BoundFormOf(QChar character, bool styled)
{
    return styled && character == ' ' ? QStringLiteral("&nbsp;") : BoundFormOf(character);
}

QChar CharacterAfter(const QString& text, qsizetype at)
{
    return at + 1 < text.size() ? text[at + 1] : QChar();
}

int BreaksIn(const QTextDocument& document, int from, int to)
{
    int breaks = 0;
    for (int at = from; at < to; ++at)
        breaks += Binds(document.characterAt(at), document.characterAt(at + 1));
    return breaks;
}

// The text with the hyphen after a part of one or two letters bound, as in "e-mail": a line that ends on "e-" reads as
// a stammer. In markup what lies inside tags is left as it is.
QString WithShortPartsBound(QString text, bool styled)
{
    constexpr qsizetype LongestShortPart = 2;
    for (qsizetype at = 0; at < text.size(); ++at)
    {
        if (styled && text[at] == '<')
        {
            at = text.indexOf('>', at);
            if (at < 0)
                break;
            continue;
        }
        if (text[at] != '-' || !CharacterAfter(text, at).isLetter())
            continue;
        qsizetype start = at;
        while (start > 0 && text[start - 1].isLetter())
            --start;
        const bool startsAWord = start == 0 || !text[start - 1].isLetterOrNumber();
        if (start < at && at - start <= LongestShortPart && startsAWord)
            text.insert(at + 1, WordJoiner);
    }
    return text;
}

// A character of the text as a label shows it, and the part of the text that gives it: in markup a tag shows nothing
// but a line break, and an entity shows one character.
struct ShownCharacter
{
    qsizetype At = 0;
    QChar Character;
};

std::vector<ShownCharacter> ShownCharacters(const QString& text, bool styled)
{
    // Longer than any entity that the markup uses.
    constexpr qsizetype LongestEntity = 8;
    std::vector<ShownCharacter> shown;
    for (qsizetype at = 0; at < text.size(); ++at)
    {
        const QStringView rest = QStringView(text).sliced(at);
        if (styled && text[at] == '<')
        {
            if (rest.startsWith(QLatin1String("<br"), Qt::CaseInsensitive))
                shown.push_back({at, QChar::LineSeparator});
            at = text.indexOf('>', at);
            if (at < 0)
                break;
            continue;
        }
        const qsizetype entityEnd = styled && text[at] == '&' ? text.indexOf(';', at) : -1;
        if (entityEnd > at && entityEnd - at <= LongestEntity)
        {
            shown.push_back({at, rest.startsWith(QLatin1String("&nbsp;")) ? QChar(QChar::Nbsp) : QChar('&')});
            at = entityEnd;
            continue;
        }
        shown.push_back({at, text[at]});
    }
    return shown;
}

// The text with a number bound to its word, and a guillemet to the words it opens or closes: a line that ends on "500"
// before "points", or on "«", reads as broken off. A number bound to the word after it, as "500 points", or where none
// follows, as in "twos 20,", to the word before it. A number is a word that begins with a figure and holds no letter.
// Only spaces that a line may break at are bound, so the text's own no-break spaces and line breaks stay as they are.
QString WithNumbersAndGuillemetsBound(QString text, bool styled)
{
    const std::vector<ShownCharacter> shown = ShownCharacters(text, styled);
    const auto at = [&](std::size_t index) { return index < shown.size() ? shown[index].Character : QChar(); };
    // A no-break space binds a mark to the number, as French "800 ;".
    const auto partsWords = [&](std::size_t index) { return PartsWords(at(index)) || at(index) == '\n'; };
    std::vector<std::size_t> bound;
    for (std::size_t start = 0; start < shown.size(); ++start)
    {
        if (at(start) == QChar(0x00AB) && at(start + 1) == ' ')
            bound.push_back(start + 1);
        if (at(start) == QChar(0x00BB) && start > 0 && at(start - 1) == ' ')
            bound.push_back(start - 1);
        const bool startsWord = start == 0 || partsWords(start - 1);
        if (!startsWord || !at(start).isDigit())
            continue;
        std::size_t end = start;
        bool hasLetter = false;
        for (; end < shown.size() && !partsWords(end); ++end)
            hasLetter = hasLetter || at(end).isLetter();
        if (hasLetter)
            continue;
        const bool endsWhatItSays = QStringView(u",.;:!?)").contains(at(end - 1)) || end == shown.size() ||
                                    at(end) == '\n' || at(end) == QChar::LineSeparator;
        if (!endsWhatItSays && at(end) == ' ' && at(end + 1).isLetter())
            bound.push_back(end);
        else if (endsWhatItSays && start > 1 && at(start - 1) == ' ' && at(start - 2).isLetter())
            bound.push_back(start - 1);
    }
    std::ranges::sort(bound, std::greater());
    bound.erase(std::unique(bound.begin(), bound.end()), bound.end());
    for (const std::size_t index : bound)
        text.replace(shown[index].At, 1, BoundFormOf(' ', styled));
    return text;
}

// The text with the `count` spaces and hyphens before its last `skip` ones made their no-break forms; none when a line
// break of the text lies among those. In markup what lies inside tags is not counted.
std::optional<QString> BindBreaks(QString text, bool styled, int skip, int count)
{
    int seen = 0;
    for (qsizetype at = text.size() - 1; at >= 0 && seen < skip + count; --at)
    {
        bool lineBreak = text[at] == '\n';
        if (styled && text[at] == '>')
        {
            at = text.lastIndexOf('<', at);
            if (at < 0)
                return std::nullopt;
            lineBreak = QStringView(text).sliced(at).startsWith(QLatin1String("<br"), Qt::CaseInsensitive);
        }
        if (lineBreak && seen > skip)
            return std::nullopt;
        if (Binds(text[at], CharacterAfter(text, at)) && seen++ >= skip)
            text.replace(at, 1, BoundFormOf(text[at], styled));
    }
    return seen == skip + count ? std::optional(text) : std::nullopt;
}

// Whether `bound` reads as `original` with the no-break forms of the spaces and hyphens from `from` to `to`.
bool ReadsAsBound(const QTextDocument& original, const QTextDocument& bound, int from, int to)
{
    QString expected;
    for (int at = 0; at < original.characterCount(); ++at)
    {
        const QChar was = original.characterAt(at);
        const bool binds = at >= from && at < to && Binds(was, original.characterAt(at + 1));
        expected += binds ? BoundFormOf(was) : QString(was);
    }
    if (expected.size() != bound.characterCount())
        return false;
    for (int at = 0; at < bound.characterCount(); ++at)
        if (bound.characterAt(at) != expected[at])
            return false;
    return true;
}

// Whether the last line could start after `at`: after a space, or after the hyphen between two parts of a word.
bool BreaksAfter(const QTextDocument& document, int at)
{
    const QChar character = document.characterAt(at);
    return character == ' ' || (character == '-' && document.characterAt(at - 1).isLetterOrNumber() &&
                                document.characterAt(at + 1).isLetter());
}

// The text with the last line of a paragraph, `lines[last]`, evened with the one above it; none when it cannot be.
// Each place of the line above where it could break but its last is a place where the last line could start instead,
// with the words after it bound together. The more move down the more even the two lines are, until the last is the
// longer. A hyphenated word is broken at its hyphen only where that is what first brings a word down to the last one.
std::optional<QString> EvenLastLines(const QTextDocument& document, const std::vector<Line>& lines, std::size_t last,
                                     const QString& text, bool styled, const QFont& font, qreal width)
{
    const Line& above = lines[last - 1];
    const Line& lone = lines[last];
    const int skip = BreaksIn(document, lone.Start, document.characterCount());
    std::optional<QString> best;
    bool bestHasTwoWords = false;
    for (int at = above.End() - 1; at > above.Start; --at)
    {
        const int count = BreaksIn(document, at + 1, lone.Start);
        if (!BreaksAfter(document, at) || count == 0 || (bestHasTwoWords && document.characterAt(at) == '-'))
            continue;
        const std::optional<QString> bound = BindBreaks(text, styled, skip, count);
        if (!bound)
            break;
        QTextDocument boundDocument;
        PrepareAsText(boundDocument, *bound, styled, font);
        const std::vector<Line> boundLines = LinesOf(boundDocument, width);
        // The other lines stay as they were, those after it moved by the word joiners, and the words that move down
        // fit with room to spare.
        const int joiners = boundDocument.characterCount() - document.characterCount();
        bool othersKept = boundLines.size() == lines.size();
        for (std::size_t index = 0; othersKept && index < lines.size(); ++index)
            othersKept = index + 1 == last || index == last ||
                         boundLines[index] == lines[index].MovedBy(index > last ? joiners : 0);
        if (!othersKept || boundLines[last].Start != at + 1 || boundLines[last].Width > width - Margin ||
            !ReadsAsBound(document, boundDocument, at + 1, lone.Start))
            break;
        // One word must come along, the rest of a hyphenated one being none; more only while the last line stays the
        // shorter.
        if (bestHasTwoWords && boundLines[last].Width > boundLines[last - 1].Width)
            break;
        best = *bound;
        for (int word = at + 1; word < lone.Start && !bestHasTwoWords; ++word)
            bestHasTwoWords = document.characterAt(word) == ' ';
    }
    return best;
}

} // namespace

bool PartsWords(QChar character)
{
    constexpr QChar NarrowNoBreakSpace(0x202F);
    constexpr QChar FigureSpace(0x2007);
    return character.isSpace() && character != QChar::Nbsp && character != NarrowNoBreakSpace &&
           character != FigureSpace;
}

// As a Qt Quick Text lays out, which is in design metrics unless it renders natively.
void PrepareAsText(QTextDocument& document, const QString& text, bool styled, const QFont& font)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
    if (styled)
        document.setHtml(text);
    else
        document.setPlainText(text);
}

// Laid out where it may only break between words, each of its lines as narrow as they can be holds one word.
qreal LongestWordWidth(const QString& text, bool styled, const QFont& font)
{
    QTextDocument document;
    PrepareAsText(document, text, styled, font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    qreal longest = 0;
    for (const Line& line : LinesOf(document, 0))
        longest = std::max(longest, line.Width);
    return longest;
}

qreal BalancedWidth(const QString& shown, bool styled, const QFont& font, qreal width)
{
    if (shown.isEmpty() || width <= 0)
        return width;

    // As the text is shown where its last words are evened, so that the width holds for it too.
    const QString text = WithNumbersAndGuillemetsBound(shown, styled);
    QTextDocument document;
    PrepareAsText(document, text, styled, font);
    const int lines = LineCount(document, width);
    if (lines <= document.blockCount())
        return width;

    // Never narrower than its longest word, which would then break inside.
    qreal narrow = std::min(width, LongestWordWidth(text, styled, font));
    if (LineCount(document, narrow) <= lines)
        return std::min(width, std::ceil(narrow + Margin));
    qreal wide = width;
    while (wide - narrow > Precision)
    {
        const qreal middle = (narrow + wide) / 2;
        (LineCount(document, middle) > lines ? narrow : wide) = middle;
    }
    return std::min(width, std::ceil(wide + Margin));
}

QString WithoutLoneLastWord(const QString& text, bool styled, const QFont& font, qreal width)
{
    if (text.isEmpty() || width <= 0)
        return text;

    QString result = WithNumbersAndGuillemetsBound(WithShortPartsBound(text, styled), styled);
    QTextDocument document;
    PrepareAsText(document, result, styled, font);
    std::vector<Line> lines = LinesOf(document, width);
    // From the last paragraph to the first, as binding the words of one leaves the lines of the others as they are.
    for (std::size_t last = lines.size(); last-- > 1;)
    {
        const bool endsParagraph = last + 1 == lines.size() || lines[last].End() != lines[last + 1].Start ||
                                   document.characterAt(lines[last + 1].Start - 1) == QChar::LineSeparator;
        if (!endsParagraph || !EndsOnLoneWord(document, lines[last - 1], lines[last]))
            continue;
        if (const std::optional<QString> even = EvenLastLines(document, lines, last, result, styled, font, width))
        {
            result = *even;
            PrepareAsText(document, result, styled, font);
            lines = LinesOf(document, width);
        }
    }
    return result;
}

} // namespace Engine
