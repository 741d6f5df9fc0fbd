// The framework's rich text: <b>, <i>, <u>, <color=#RRGGBBAA>, <link=id> and line feeds. Anything else is plain text.
#pragma once

#include <string>

namespace Tessel::RichText
{

std::string ToPlain(const std::string& text);
/// As the markup of a QML Text in the format StyledText.
std::string ToStyled(const std::string& text);

} // namespace Tessel::RichText
