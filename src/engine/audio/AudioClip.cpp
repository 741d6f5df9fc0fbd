/*
 * Decodes WAV assets into 16-bit samples on first request and keeps them in a per-run cache keyed
 * by path. The length is worked out from the same cached samples, so asking for either one loads
 * the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Runtime.h"
#include "engine/core/Logger.h"
#include "engine/io/Resources.h"

#include <QtEndian>

#include <map>

namespace Engine
{
namespace
{

struct SampleCache : std::map<std::string, AudioClip::Samples>
{
};

// The clips are our own, and always have the plain 44-byte header.
AudioClip::Samples DecodeWav(std::string_view wav)
{
    constexpr std::size_t Channels = 22, Rate = 24, Bits = 34, DataTag = 36, Data = 44;
    if (wav.size() < Data || !wav.starts_with("RIFF") || wav.substr(DataTag, 4) != "data" || wav[Channels] != 1 ||
        wav[Bits] != 16)
        return {};

    // Two bytes make one sample, so a file of 1044 bytes gives (1044 - 44) / 2 = 500 values.
    AudioClip::Samples samples{qFromLittleEndian<qint32>(&wav[Rate]),
                               std::vector<std::int16_t>((wav.size() - Data) / 2)};
    qFromLittleEndian<qint16>(wav.data() + Data, std::ssize(samples.values), samples.values.data());
    return samples;
}

} // namespace

const AudioClip::Samples& AudioClip::GetSamples() const
{
    // The entry goes in before the load, so a clip that fails stays cached with rate 0 and is
    // neither read nor logged again.
    const auto [entry, isNew] = PerRun<SampleCache>().try_emplace(_path);
    if (isNew && *this)
    {
        entry->second = DecodeWav(Resources::Load(_path).value_or(""));
        if (entry->second.rate <= 0)
            Log().Write(LogLevel::Error, "The sound " + _path + " is missing or is not 16-bit mono WAV.");
    }
    return entry->second;
}

float AudioClip::GetLength() const
{
    const Samples& samples = GetSamples();
    return samples.rate > 0 ? static_cast<float>(samples.values.size()) / static_cast<float>(samples.rate) : 0;
}

} // namespace Engine
