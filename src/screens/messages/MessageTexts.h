// The words of the messages, in the current language. None for a value that has no message.
#pragma once

#include "game/presentation/Screens.h"

namespace Canasta::MessageTexts
{

std::optional<std::string> Of(MessageOK rule, int value1, int value2);
std::optional<std::string> Of(TutorialState step);

} // namespace Canasta::MessageTexts
