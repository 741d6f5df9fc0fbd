#pragma once

#include "engine/routines/Tween.h"
#include "table/themes/ThemesDatabase.h"

#include <QObject>
#include <QVariantList>

namespace Canasta
{

/// One choice of a DynamicChangePopup. A click on it, unless it is selected, presses it in and then reports.
class SelectableThumbnail : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(QVariantList images READ GetImages NOTIFY ImagesChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY Changed)
    Q_PROPERTY(float scale MEMBER _scale NOTIFY Changed)

public:
    void SetSelected(bool isSelected);
    bool IsSelected() const { return _selected; }
    QVariantList GetImages() const;

    Q_INVOKABLE void click();

Q_SIGNALS:
    void ImagesChanged();
    void Changed();

protected:
    void Show(SpriteList images, bool isSelected, Engine::Action onClick);

private:
    Engine::Tween ScaleTo(float scale, float seconds);

    SpriteList _images;
    bool _selected = false;
    float _scale = 1;
    Engine::Action _onClick;
    Engine::Tween _press;
};

class SingleSpriteSelection final : public SelectableThumbnail
{
public:
    void Setup(const Engine::Sprite& displaySprite, bool isSelected, Engine::Action onClick);
};

/// Shows one sprite several times.
class SingleSpriteMultipleImagesSelection final : public SelectableThumbnail
{
public:
    explicit SingleSpriteMultipleImagesSelection(std::size_t imageCount) : _imageCount(imageCount) {}

    void Setup(const Engine::Sprite& cardsToShow, bool isSelected, Engine::Action onClick);

private:
    std::size_t _imageCount;
};

/// Shows a king, a queen, a jack and an ace.
class MultipleSpriteSelection final : public SelectableThumbnail
{
public:
    static constexpr std::size_t ImageCount = 4;

    /// Throws for any other number of sprites.
    void Setup(const SpriteList& cardsToShow, bool isSelected, Engine::Action onClick);
};

} // namespace Canasta
