/*
 * Checks an alternate icon's name, image and size in that order and reports the first problem
 * found. The size is read only once the image is known to exist.
 */
#include "Tessel/config/AlternateIosAppIcon.h"

#include "engine/stage/Texture.h"

#include <fmt/format.h>

namespace Tessel
{

bool AlternateIosAppIcon::IsValid(std::string& error) const
{
    const auto image = Engine::Texture::Load(Image);
    if (Name.empty())
        error = "Name is null or empty";
    else if (!image)
        error = "Image is null";
    else if (image->GetWidth() != Dimension || image->GetHeight() != Dimension)
        error = fmt::format("Wrong image size, current: {0}x{1},expected: {2}x{3}", image->GetHeight(),
                            image->GetWidth(), Dimension, Dimension);
    else
        error.clear();
    // Success clears any old text in error, so emptiness is the verdict.
    return error.empty();
}

} // namespace Tessel
