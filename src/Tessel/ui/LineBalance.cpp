#include "Tessel/ui/LineBalance.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace Tessel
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

} // namespace

qreal BalancedWidth(const QString& text, bool styled, const QFont& font, qreal width)
{
    if (text.isEmpty() || width <= 0)
        return width;

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    // As a Qt Quick Text lays out, which is in design metrics unless it renders natively.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
    if (styled)
        document.setHtml(text);
    else
        document.setPlainText(text);

    const int lines = LineCount(document, width);
    if (lines <= document.blockCount())
        return width;

    qreal narrow = 0;
    qreal wide = width;
    while (wide - narrow > Precision)
    {
        const qreal middle = (narrow + wide) / 2;
        (LineCount(document, middle) > lines ? narrow : wide) = middle;
    }
    return std::min(width, std::ceil(wide + Margin));
}

} // namespace Tessel
