/*
 * Fills a scrolling list with one thumbnail for each choice, shows it and reports each pick. Both
 * setup methods build their thumbnails in a local list and hand it to Present, which replaces the
 * old ones, sets the opening scroll position and shows the popup. A thumbnail's click comes back
 * through Choose, which moves the selection before it raises the event. The OK button plays a
 * short press and then closes.
 */
#include "screens/themes/chooser/DynamicChangePopup.h"

#include <stdexcept>

namespace Canasta
{
namespace
{

using namespace Engine;

void RequireAny(const auto& thumbnails)
{
    // Checked before anything is built, because front() of an empty list is undefined.
    if (thumbnails.empty())
        throw std::invalid_argument("No thumbnails found for selection.");
}

QSizeF CellFor(Vec2 picture)
{
    constexpr float Width = 204;
    constexpr float Height = 142;
    // Fixes the longer side and keeps the picture's proportions: 400 by 200 becomes 204 by 102,
    // and 100 by 200 becomes 71 by 142. A square one takes the second branch and becomes 142 by
    // 142.
    return picture.x > picture.y ? QSizeF(Width, picture.y * Width / picture.x)
                                 : QSizeF(picture.x * Height / picture.y, Height);
}

} // namespace

void DynamicChangePopup::SetupThumbnails(const SpriteList& selectedThumbnails, int alreadySelectedIndex)
{
    RequireAny(selectedThumbnails);
    Thumbnails thumbnails;
    for (int index = 0; index < std::ssize(selectedThumbnails); ++index)
    {
        const ThumbnailData choice{selectedThumbnails[index], index};
        auto thumbnail = std::make_unique<SingleSpriteSelection>();
        // The choice is captured by value, since the click comes long after this loop has ended.
        thumbnail->Setup(choice.ThumbnailSprite, index == alreadySelectedIndex, [this, choice] { Choose(choice); });
        thumbnails.push_back(std::move(thumbnail));
    }
    // The first picture sets the cell size for the whole list.
    Present(std::move(thumbnails), CellFor(selectedThumbnails.front().size), alreadySelectedIndex);
}

void DynamicChangePopup::SetupFrontThumbnails(const std::vector<FrontThumbnailData>& selectedThumbnails,
                                              int alreadySelectedIndex)
{
    RequireAny(selectedThumbnails);
    Thumbnails thumbnails;
    for (int index = 0; index < std::ssize(selectedThumbnails); ++index)
    {
        auto thumbnail = std::make_unique<MultipleSpriteSelection>();
        // Throws unless the set has four sprites. The list is still local then, so the popup keeps
        // its present thumbnails.
        thumbnail->Setup(selectedThumbnails[index].KQJA, index == alreadySelectedIndex, [this, index] {
            Choose({Sprite(), index});
        });
        thumbnails.push_back(std::move(thumbnail));
    }
    Present(std::move(thumbnails), {420, 182}, alreadySelectedIndex);
}

// The thumbnails before these last until the view has let go of them.
void DynamicChangePopup::Present(Thumbnails thumbnails, QSizeF cellSize, int selectedIndex)
{
    _activeOnContainerThumbnails.swap(thumbnails);
    _cellSize = cellSize;
    const double pitch = GridSpacing + cellSize.height();
    // The last row has no gap after it. Three cells 142 high give a pitch of 150 and a length of
    // 442, so index 2 opens at 1 - 300 / 442, about 0.32. An index of -1 is clamped to the top.
    const double length = pitch * static_cast<double>(_activeOnContainerThumbnails.size()) - GridSpacing;
    _scrollPosition = std::clamp(1 - pitch * selectedIndex / length, 0.0, 1.0);
    Q_EMIT ThumbnailsChanged();
    OnShow();
}

void DynamicChangePopup::Choose(const ThumbnailData& choice)
{
    // The marks are moved before the event is raised, because a listener may set up new
    // thumbnails.
    for (int index = 0; index < std::ssize(_activeOnContainerThumbnails); ++index)
        _activeOnContainerThumbnails[index]->SetSelected(index == choice.index);
    onChoiceSelected.Raise(choice);
}

QList<QObject*> DynamicChangePopup::GetThumbnails() const
{
    QList<QObject*> thumbnails;
    // The popup still owns these objects, and the pointers hold only until the next Present
    // replaces them.
    for (const auto& thumbnail : _activeOnContainerThumbnails)
        thumbnails << thumbnail.get();
    return thumbnails;
}

void DynamicChangePopup::ok()
{
    constexpr float Pressed = 0.9f;
    // A second tap during the press is ignored, so one press closes the popup once.
    if (_okPress.IsActive())
        return;
    _okPress = ScaleOkButton(1, Pressed).OnComplete([this] {
        // The button springs back while the popup is already closing.
        ScaleOkButton(Pressed, 1);
        OnClose();
    });
}

Tween DynamicChangePopup::ScaleOkButton(float from, float to)
{
    return Animate(0.1f, [this, from, to](float progress) { _okScale = Lerp(from, to, progress); });
}

} // namespace Canasta
