#pragma once

#include "table/themes/ThemesDatabase.h"

namespace Canasta
{

enum class ThumbnailSelection
{
    BACK,
    BG,
    FRONT
};

/// The pictures that an event lets the player choose from.
struct WeeklyEventProperties
{
    SpriteList cardBacks;
    SpriteList cardFronts;
    SpriteList backgrounds;

    const SpriteList* GetListBasedOnSelection(ThumbnailSelection selection) const
    {
        switch (selection)
        {
        case ThumbnailSelection::BACK: return &cardBacks;
        case ThumbnailSelection::BG: return &backgrounds;
        case ThumbnailSelection::FRONT: return &cardFronts;
        }
        return nullptr;
    }
};

} // namespace Canasta
