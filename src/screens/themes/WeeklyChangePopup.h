#pragma once

#include "screens/themes/SpecialEvents.h"
#include "screens/themes/ThemePopup.h"
#include "table/themes/ThemesDatabase.h"

#include <QUrl>

namespace Canasta
{

/// The resource "WeeklyPopup".
struct WeeklyPopupTemplate
{
    /// Found by their dates.
    SpecialEvents fixedEvents;
    /// Found by their ids.
    SpecialEvents specialEvents;
};

/// Offers one card back beside a sample face: the named event's, else that of a holiday this week, else the week's own.
class WeeklyChangePopup final : public ThemePopup
{
    Q_OBJECT
    Q_PROPERTY(QUrl cardBack READ GetCardBack NOTIFY OfferChanged)
    Q_PROPERTY(QUrl cardFace READ GetCardFace NOTIFY OfferChanged)

public:
    explicit WeeklyChangePopup(WeeklyPopupTemplate events);

    Engine::Event<ThumbnailData> onWeeklyEventAccepted;

    /// Throws, and stays hidden, when the event is unknown or a holiday's back is not in the list.
    void SetupView(const SpriteList& allGameSprites, Engine::Sprite currentCardFaceSprite,
                   const std::string& specialEventId = {});
    const ThumbnailData& GetOffer() const { return _offer; }

    Q_INVOKABLE void accept();

Q_SIGNALS:
    void OfferChanged();

private:
    int IndexOfSpecialEvent(const SpriteList& backs, const std::string& id) const;
    int IndexOfThisWeek(const SpriteList& backs) const;
    QUrl GetCardBack() const;
    QUrl GetCardFace() const;

    WeeklyPopupTemplate _events;
    ThumbnailData _offer;
    Engine::Sprite _cardFaceSprite;
};

} // namespace Canasta
