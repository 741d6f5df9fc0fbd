pragma Singleton
import QtQuick

// The localization tables. A binding that calls these follows a change of language at once.
QtObject {
    // In the current language, else in English, else the key.
    function get(key) {
        return textService.get(key, textService.revision);
    }

    // In the current language, else the fallback; with {0}, {1}, ... filled in.
    function format(key, fallback, parameters) {
        return textService.format(key, fallback, parameters, textService.revision);
    }

    // For a text in Font.AllUppercase, which would otherwise capitalize it as English does.
    function forCapitals(text) {
        return textService.forCapitals(text, textService.revision);
    }

    // From the framework's rich text to the markup of Text.StyledText.
    function styled(richText) {
        return textService.styled(richText);
    }

    // The narrowest width, at most `width`, at which a label's text takes no more lines than at `width`.
    function balancedWidth(text, styled, font, width) {
        return textService.balancedWidth(text, styled, font, width);
    }

    // The text, with the last words of a paragraph bound together wherever the last line of that paragraph at `width`
    // would hold one word alone.
    function withoutLoneLastWord(text, styled, font, width) {
        return textService.withoutLoneLastWord(text, styled, font, width);
    }
}
