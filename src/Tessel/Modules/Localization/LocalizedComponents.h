// Components that keep a label or a picture of their scene object in the current language. A screen in QML needs none
// of them: there a Label names its key.
#pragma once

#include "Tessel/localization/LocalizationHelpers.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

/// What a component shows its text or its picture in. A view follows the value.
template <class Kind>
class UiValue final : public Engine::Component
{
public:
    explicit UiValue(std::string value = {}) : _value(std::move(value)) {}

    Engine::Event<> OnChanged;

    const std::string& Get() const { return _value; }

    void Set(std::string value)
    {
        _value = std::move(value);
        OnChanged.Raise();
    }

private:
    std::string _value;
};

using UiText = UiValue<struct PlainTextKind>;
using UiRichText = UiValue<struct RichTextKind>;
/// Its value is a path in assets/, or empty.
using UiImage = UiValue<struct ImageKind>;

/// Throws when the component's object has no such part.
template <class Part>
Part& PartBeside(const Engine::Component& component)
{
    return *Engine::Handle(component.GetObject().Get<Part>());
}

struct LocalizedSprite
{
    Language language;
    std::string sprite;
};

/// The picture for the current language, else for English, else the fallback, else the first.
std::string GetSpriteForCurrentLanguage(const std::vector<LocalizedSprite>& sprites, const std::string& fallbackSprite);

/// Follows the language while it is enabled, and catches up when it is enabled again.
class ALocalizedComponent : public Engine::Component
{
protected:
    virtual void OnLocalizationUpdate() = 0;
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the current language's text or the fallback; English is not consulted.
class ALocalizedTextBase : public ALocalizedComponent
{
public:
    /// What is not given keeps its value.
    void SetLocalizationKey(std::string key, std::optional<std::string> fallbackValue = {},
                            std::optional<std::vector<std::string>> parameters = {});
    /// Without fetching, the label's present text is the format; it stays as it is when it is not a valid one.
    void UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization);
    /// None without a text and a fallback. The label then keeps what it has.
    std::optional<std::string> GetLocalizedValue() const;

protected:
    void OnLocalizationUpdate() override;
    virtual std::string ComponentText() const = 0;
    virtual void UpdateComponentText(std::string text) = 0;

private:
    std::optional<std::string> Formatted(const std::string& format) const;

    std::string _localizationKey;
    std::optional<std::string> _fallbackValue;
    std::vector<std::string> _parameters;
};

template <class Label>
class LocalizedLabel final : public ALocalizedTextBase
{
protected:
    std::string ComponentText() const override { return PartBeside<Label>(*this).Get(); }
    void UpdateComponentText(std::string text) override { PartBeside<Label>(*this).Set(std::move(text)); }
};

using LocalizedText = LocalizedLabel<UiText>;
using LocalizedRichText = LocalizedLabel<UiRichText>;

class LocalizedImage final : public ALocalizedComponent
{
public:
    explicit LocalizedImage(std::vector<LocalizedSprite> sprites, std::string fallbackSprite = {})
        : _sprites(std::move(sprites)), _fallbackSprite(std::move(fallbackSprite))
    {
    }

protected:
    void OnLocalizationUpdate() override;

private:
    std::vector<LocalizedSprite> _sprites;
    std::string _fallbackSprite;
};

/// The older kind, which follows the language from its start to its end, enabled or not. Prefer ALocalizedComponent.
class LocalizationComponent : public Engine::Component
{
protected:
    virtual void OnLocalizationUpdate() = 0;
    void OnEnable() override { OnLocalizationUpdate(); }
    void Start() override;
};

/// Falls back to English. For a key that is in neither table, the label keeps the text that the scene gave it.
template <class Label>
class LocalizationTextBase final : public LocalizationComponent
{
public:
    explicit LocalizationTextBase(LocalizationString text) : _text(std::move(text)) {}

    std::string GetLocalizedValue() const { return _text; }

protected:
    void OnLocalizationUpdate() override
    {
        if (std::string text = GetLocalizedValue(); text != _text.LocalizationId)
            PartBeside<Label>(*this).Set(std::move(text));
    }

private:
    LocalizationString _text;
};

using LocalizationText = LocalizationTextBase<UiText>;
using LocalizationRichText = LocalizationTextBase<UiRichText>;

class LocalizationImage final : public LocalizationComponent
{
public:
    explicit LocalizationImage(std::vector<LocalizedSprite> sprites) : _sprites(std::move(sprites)) {}

protected:
    void OnLocalizationUpdate() override;

private:
    std::vector<LocalizedSprite> _sprites;
};

} // namespace Tessel
