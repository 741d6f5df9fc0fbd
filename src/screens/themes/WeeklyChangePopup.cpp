/*
 * Works out which card back to offer, shows it beside a card face and reports it if the player
 * accepts. SetupView turns an event id or the current week into an index into the caller's list,
 * and the offer keeps that index with the sprite. The offer then stands until the next SetupView,
 * even if the week changes meanwhile.
 */
#include "screens/themes/WeeklyChangePopup.h"

#include "engine/qt/Convert.h"
#include "screens/themes/ThemeOverrider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Canasta
{
namespace
{

using namespace Engine;

// Takes the first back whose picture matches. The event's name serves only the error message.
int IndexOf(const SpriteList& backs, const std::string& picture, const std::string& event)
{
    const auto back = std::ranges::find(backs, picture, &Sprite::picture);
    if (back == backs.end())
        throw std::runtime_error(event + " not found in list of all game sprites.");
    return static_cast<int>(back - backs.begin());
}

} // namespace

WeeklyChangePopup::WeeklyChangePopup(WeeklyPopupTemplate events)
    : ThemePopup("screens/themes/WeeklyChangePopup.qml"), _events(std::move(events))
{
}

void WeeklyChangePopup::SetupView(const SpriteList& allGameSprites, Sprite currentCardFaceSprite,
                                  const std::string& specialEventId)
{
    // The index is looked up before any member changes, so a failed lookup leaves the previous
    // offer as it was.
    const int index =
        specialEventId.empty() ? IndexOfThisWeek(allGameSprites) : IndexOfSpecialEvent(allGameSprites, specialEventId);
    _offer = {allGameSprites.at(index), index};
    _cardFaceSprite = std::move(currentCardFaceSprite);
    // Both pictures share this signal, so it has to follow both assignments.
    Q_EMIT OfferChanged();
    OnShow();
}

int WeeklyChangePopup::IndexOfSpecialEvent(const SpriteList& backs, const std::string& id) const
{
    const std::optional<std::string> picture = _events.specialEvents.GetAssetBasedOnID(id);
    if (!picture)
        throw std::runtime_error("No special event found for id " + id);
    return IndexOf(backs, *picture, "Special event " + id);
}

int WeeklyChangePopup::IndexOfThisWeek(const SpriteList& backs) const
{
    const int week = ThemeOverrider::GetCurrentWeekIndex();
    const std::optional<std::string> holiday = _events.fixedEvents.GetAssetBasedOnCurrentWeek(week);
    // Without a holiday the list must begin with the weekly backs in order: week 12 takes index
    // 11. A holiday's back is found by its picture and may lie anywhere in the list.
    return holiday ? IndexOf(backs, *holiday, fmt::format("FixedEvent event of week {}", week)) : week - 1;
}

void WeeklyChangePopup::accept()
{
    // Listeners receive the offer before close() raises onClosed.
    onWeeklyEventAccepted.RaiseGuarded(_offer);
    close();
}

QUrl WeeklyChangePopup::GetCardBack() const
{
    return AssetUrl(_offer.ThumbnailSprite.picture);
}

QUrl WeeklyChangePopup::GetCardFace() const
{
    return AssetUrl(_cardFaceSprite.picture);
}

} // namespace Canasta
