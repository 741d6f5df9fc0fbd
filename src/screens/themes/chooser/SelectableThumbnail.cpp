/*
 * Holds the pictures, selection mark and press animation of one choice, and tells QML when they
 * change. The subclasses differ only in how their Setup makes the list of images for Show. A click
 * does not select the thumbnail: it runs the callback, and the owner answers with SetSelected.
 */
#include "screens/themes/chooser/SelectableThumbnail.h"

#include "screens/themes/SpriteUrls.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Canasta
{

using namespace Engine;

void SelectableThumbnail::Show(SpriteList images, bool isSelected, Action onClick)
{
    _images = std::move(images);
    _onClick = std::move(onClick);
    Q_EMIT ImagesChanged();
    SetSelected(isSelected);
}

void SelectableThumbnail::SetSelected(bool isSelected)
{
    _selected = isSelected;
    Q_EMIT Changed();
}

QVariantList SelectableThumbnail::GetImages() const
{
    return UrlsOf(_images);
}

void SelectableThumbnail::click()
{
    // Clicks are dropped while the press runs, so a double tap reports once.
    if (_selected || !_onClick || _press.IsActive())
        return;
    // The callback comes last and is a copy, because it may replace the thumbnails.
    _press = ScaleTo(0.9f, 0.1f).OnComplete([this, onClick = _onClick] {
        // The release starts before the callback, from the 0.9 that the press has reached.
        ScaleTo(1, 0.03f);
        onClick();
    });
}

Tween SelectableThumbnail::ScaleTo(float scale, float seconds)
{
    const auto set = [this](float value) {
        _scale = value;
        Q_EMIT Changed();
    };
    // Starts from the present scale, so no jump shows, and runs in real time, whatever the game's
    // time scale.
    return TweenValue(*this, _scale, scale, seconds, set).SetTimeKind(TimeKind::Real);
}

void SingleSpriteSelection::Setup(const Sprite& displaySprite, bool isSelected, Action onClick)
{
    Show({displaySprite}, isSelected, std::move(onClick));
}

void SingleSpriteMultipleImagesSelection::Setup(const Sprite& cardsToShow, bool isSelected, Action onClick)
{
    // A count of 3 gives three copies of the same sprite.
    Show(SpriteList(_imageCount, cardsToShow), isSelected, std::move(onClick));
}

void MultipleSpriteSelection::Setup(const SpriteList& cardsToShow, bool isSelected, Action onClick)
{
    // Checked before Show, so a wrong count leaves the thumbnail unchanged.
    if (cardsToShow.size() != ImageCount)
        throw std::invalid_argument(
            fmt::format("The counts differ: {} sprites for {} images.", cardsToShow.size(), ImageCount));
    Show(cardsToShow, isSelected, std::move(onClick));
}

} // namespace Canasta
