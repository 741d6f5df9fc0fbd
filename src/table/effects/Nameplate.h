#pragma once

#include "engine/stage/Renderer.h"

namespace Canasta
{

/// Who sits at a seat and how many cards they hold. It turns golden for their turn, and is as long as its text, up to
/// its size.
class Nameplate final : public Engine::Component
{
public:
    static constexpr Engine::Vec2 SizeInDp{104, 20};

    explicit Nameplate(Engine::Renderer& renderer) : _renderer(renderer) {}

    Engine::Renderer& GetRenderer() const { return _renderer; }
    void SetSize(Engine::Vec2 size);
    void SetName(std::string name);
    void SetCount(std::size_t count);
    void SetPlaying(bool playing);

private:
    void Redraw();

    Engine::Renderer& _renderer;
    Engine::Vec2 _size{1, 0.25f};
    std::string _name;
    std::size_t _count = 0;
    bool _playing = false;
};

} // namespace Canasta
