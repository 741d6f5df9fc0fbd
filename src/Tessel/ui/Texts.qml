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

    // For a text shown in capitals: Greek drops its accents there, while its diaeresis stays.
    function forCapitals(text) {
        return text.normalize("NFD").replace(/([\u0370-\u03ff]\u0308?)\u0301/g, "$1").normalize("NFC");
    }

    // From the framework's rich text to the markup of Text.StyledText.
    function styled(richText) {
        return textService.styled(richText);
    }
}
