/*
 * Rebuilds the whole label from the stored size, name, count and turn whenever a setter asks for
 * it, so the setters can be called in any order.
 */
#include "table/effects/Nameplate.h"

#include "table/TableStyle.h"
#include "table/effects/Furniture.h"

#include <fmt/format.h>

namespace Canasta
{

void Nameplate::SetSize(Engine::Vec2 size)
{
    _size = size;
    Redraw();
}

void Nameplate::SetName(std::string name)
{
    _name = std::move(name);
    Redraw();
}

void Nameplate::SetCount(std::size_t count)
{
    _count = count;
    Redraw();
}

void Nameplate::SetPlaying(bool playing)
{
    // The exchange returns the old value, so setting the same turn again draws nothing.
    if (std::exchange(_playing, playing) != playing)
        Redraw();
}

void Nameplate::Redraw()
{
    Engine::Label label = Furniture::Pill(_size, fmt::format(" {} · {} ", _name, _count));
    label.hugsText = true;
    if (_playing)
    {
        label.color = TableStyle::Ink;
        label.background = TableStyle::Gold;
    }
    _renderer.SetContent(std::move(label));
}

} // namespace Canasta
