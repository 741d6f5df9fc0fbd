#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// A sound among the assets: a mono WAV file of 16-bit samples, read when it is first needed.
class AudioClip
{
public:
    struct Samples
    {
        int rate = 0;
        std::vector<std::int16_t> values;
    };

    /// No sound.
    AudioClip() = default;
    explicit AudioClip(std::string path) : _path(std::move(path)) {}

    bool operator==(const AudioClip&) const = default;
    explicit operator bool() const { return !_path.empty(); }
    const std::string& GetPath() const { return _path; }

    /// Empty, and logged once, when the file is missing or of another kind.
    const Samples& GetSamples() const;
    /// In seconds.
    float GetLength() const;

private:
    std::string _path;
};

} // namespace Engine
