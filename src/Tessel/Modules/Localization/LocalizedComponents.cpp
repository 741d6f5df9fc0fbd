/*
 * Resolves the text or picture for the current language and writes it to the part beside the
 * component. The components that derive from ALocalizedComponent listen between OnEnable and
 * OnDisable, while LocalizationComponent subscribes in Start. Both then go through
 * OnLocalizationUpdate, and a localized text that cannot be resolved leaves its label untouched.
 */
#include "Tessel/Modules/Localization/LocalizedComponents.h"

namespace Tessel
{

using LocalizationController::OnLocalizationUpdateEvent;

std::string GetSpriteForCurrentLanguage(const std::vector<LocalizedSprite>& sprites, const std::string& fallbackSprite)
{
    for (const Language language : {LocalizationController::CurrentLanguage(), Language::English})
        if (const auto found = std::ranges::find(sprites, language, &LocalizedSprite::language); found != sprites.end())
            return found->sprite;
    // The first sprite is used only when the fallback is empty. The test for an empty list comes
    // before front(), which must not be called on one.
    return !fallbackSprite.empty() || sprites.empty() ? fallbackSprite : sprites.front().sprite;
}

void ALocalizedComponent::OnEnable()
{
    OnLocalizationUpdateEvent().Subscribe(*this, &ALocalizedComponent::OnLocalizationUpdate);
    OnLocalizationUpdate();
}

void ALocalizedComponent::OnDisable()
{
    OnLocalizationUpdateEvent().Unsubscribe(*this);
}

void ALocalizedTextBase::SetLocalizationKey(std::string key, std::optional<std::string> fallbackValue,
                                            std::optional<std::vector<std::string>> parameters)
{
    _localizationKey = std::move(key);
    // A fallback can be replaced here but not taken away again, whereas an empty list of
    // parameters does clear the old ones.
    if (fallbackValue)
        _fallbackValue = std::move(fallbackValue);
    if (parameters)
        _parameters = std::move(*parameters);
    OnLocalizationUpdate();
}

void ALocalizedTextBase::UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization)
{
    _parameters = std::move(parameters);
    // Without a fetch, a label showing "Score {0}" becomes "Score 5" for the parameter 5. The
    // placeholder is then gone from the label, so new parameters show only after a fetch.
    if (alsoFetchLocalization)
        OnLocalizationUpdate();
    else if (const std::optional<std::string> text = Formatted(ComponentText()))
        UpdateComponentText(*text);
}

std::optional<std::string> ALocalizedTextBase::GetLocalizedValue() const
{
    // With a fallback, Get receives the parameters too. Without one, a missing key and a format
    // that cannot be applied both give none.
    if (_fallbackValue)
        return LocalizationController::Get(_localizationKey, *_fallbackValue, _parameters);
    const std::optional<std::string> format = LocalizationController::Find(_localizationKey);
    return format ? Formatted(*format) : std::nullopt;
}

void ALocalizedTextBase::OnLocalizationUpdate()
{
    if (const std::optional<std::string> text = GetLocalizedValue())
        UpdateComponentText(*text);
}

std::optional<std::string> ALocalizedTextBase::Formatted(const std::string& format) const
{
    return TryCompositeFormat(format, std::vector<FormatArgument>(_parameters.begin(), _parameters.end()));
}

void LocalizedImage::OnLocalizationUpdate()
{
    PartBeside<UiImage>(*this).Set(GetSpriteForCurrentLanguage(_sprites, _fallbackSprite));
}

void LocalizationComponent::Start()
{
    OnLocalizationUpdateEvent().Subscribe(*this, &LocalizationComponent::OnLocalizationUpdate);
    OnLocalizationUpdate();
}

void LocalizationImage::OnLocalizationUpdate()
{
    // There is no fallback to pass, so a list with neither the current language nor English shows
    // its first sprite.
    PartBeside<UiImage>(*this).Set(GetSpriteForCurrentLanguage(_sprites, {}));
}

} // namespace Tessel
