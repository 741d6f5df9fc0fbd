#pragma once

#include "engine/qt/Convert.h"
#include "table/themes/ThemesDatabase.h"

#include <QVariantList>

namespace Canasta
{

/// The sprites as the model of a row of pictures.
inline QVariantList UrlsOf(const SpriteList& sprites)
{
    QVariantList urls;
    for (const Engine::Sprite& sprite : sprites)
        urls << Engine::AssetUrl(sprite.picture);
    return urls;
}

} // namespace Canasta
