#pragma once

#include <QObject>
#include <QVariantList>

#include <string>
#include <vector>

namespace Canasta
{

/// Sets a long rich text, a block to a line: `<size=N>…</size>` makes a heading, and a tab a row of a table.
class RichTextDisplayer final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList blocks READ GetBlocks NOTIFY changed)

public:
    /// What {0}, {1}, ... stand for in the text.
    std::vector<int> headerSizes;
    int textSize = 35;

    /// A missing resource changes nothing.
    void LoadText(const std::string& resourcePath);
    /// Throws, and keeps the text that is there, when the braces are not placeholders of the header sizes.
    void SetText(const std::string& text);
    const std::string& GetText() const { return _text; }
    /// Each has a `text` and a `size`, and says whether it `isHeading`. A row of a table also has a `value`.
    QVariantList GetBlocks() const;

Q_SIGNALS:
    void changed();

private:
    std::string _text;
};

} // namespace Canasta
