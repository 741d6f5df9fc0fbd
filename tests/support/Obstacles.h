#pragma once

#include "engine/io/FileSystem.h"

#include <functional>
#include <span>

namespace Testing
{

/// Something on the real disk that can have a stored file's name without being a plain file.
struct Obstacle
{
    const char* kind;
    bool holdsSomething;
    std::function<void(const Engine::Path&)> make;
    /// Whether what has this name is the obstacle, with all that it held.
    std::function<bool(const Engine::Path&)> isWhole;
};

/// A FIFO, a folder that holds a file, an empty folder, a link that leads nowhere and a link to a FIFO.
std::span<const Obstacle> Obstacles();

} // namespace Testing
