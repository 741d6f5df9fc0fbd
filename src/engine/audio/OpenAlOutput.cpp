/*
 * Plays clips through OpenAL, with one source for each voice and one buffer for each clip path.
 * The first clip that has samples opens the device and context, and later ones reuse them. Voices
 * of the same clip share its buffer, while each voice owns its source and deletes it at its end.
 * Resetting, pausing and resuming the device go through extension functions that are looked up at
 * run time, and do nothing where these are absent.
 */
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <map>

namespace Engine
{
namespace
{

class OpenAlVoice final : public IVoice
{
public:
    OpenAlVoice(ALuint source, ALuint buffer) : _source(source)
    {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Apply(const VoiceSettings& settings) override
    {
        alSourcef(_source, AL_GAIN, settings.gain);
        alSourcef(_source, AL_PITCH, settings.pitch);
        alSourcei(_source, AL_LOOPING, settings.loop);
        // Since _paused starts out true, the first Apply starts an unpaused voice and leaves a
        // paused one unstarted. Later calls touch the playback state only when the flag changes,
        // because alSourcePlay on a playing source would start it over.
        if (std::exchange(_paused, settings.paused) != settings.paused)
            settings.paused ? alSourcePause(_source) : alSourcePlay(_source);
    }

    // The mixer stops a source once it has mixed its last sample, however late it runs behind the frames.
    std::optional<bool> HasPlayedOut() const override
    {
        ALint state = AL_NONE;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        // A source that was never started is in its initial state, not stopped, so a voice created
        // paused does not count as played out.
        return state == AL_NONE ? std::nullopt : std::optional(state == AL_STOPPED);
    }

private:
    ALuint _source;
    bool _paused = true;
};

class OpenAlOutput final : public IAudioOutput
{
public:
    ~OpenAlOutput() override
    {
        if (_context)
        {
            // Buffers are deleted while their context is still current. The context must then be
            // released before it is destroyed, and the device closes last.
            for (const auto& [path, buffer] : _buffers)
                alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device)
            alcCloseDevice(_device);
    }

    std::unique_ptr<IVoice> Play(const AudioClip& clip, const VoiceSettings& settings) override
    {
        // The samples are checked first, so an empty clip never opens the device.
        if (clip.GetSamples().values.empty() || !Open())
            return nullptr;

        ALuint source = 0;
        alGenSources(1, &source);
        if (!alIsSource(source))
            return nullptr;
        auto voice = std::make_unique<OpenAlVoice>(source, BufferOf(clip));
        // The offset needs the buffer that the constructor attached, and is set before Apply so
        // that playback begins there.
        alSourcef(source, AL_SEC_OFFSET, settings.startAt);
        voice->Apply(settings);
        return voice;
    }

    void Reset() override
    {
        // After a failed opening this allows another attempt at the next sound. With a context in
        // place it stays true, so that Open does not make a second one.
        _triedToOpen = _context != nullptr;
        if (_context)
            if (const auto reset =
                    reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(_device, "alcResetDeviceSOFT")))
                reset(_device, nullptr);
    }

    // Without the extension the device goes on mixing silence, as it always has. A device that is reset while it
    // rests goes on resting.
    void Rest() override
    {
        if (_pause)
            _pause(_device);
    }

    void Wake() override
    {
        if (_resume)
            _resume(_device);
    }

private:
    bool Open()
    {
        if (!std::exchange(_triedToOpen, true))
        {
            // A device left from an attempt that got no context is used again instead of being
            // opened twice.
            _device = _device ? _device : alcOpenDevice(nullptr);
            _context = _device ? alcCreateContext(_device, nullptr) : nullptr;
            alcMakeContextCurrent(_context);
            if (_context && alcIsExtensionPresent(_device, "ALC_SOFT_pause_device"))
            {
                _pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT"));
                _resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device, "alcDeviceResumeSOFT"));
                // Both functions or neither: a device that could be paused but not resumed would
                // stay silent.
                if (!_pause || !_resume)
                    _pause = nullptr, _resume = nullptr;
            }
        }
        return _context != nullptr;
    }

    ALuint BufferOf(const AudioClip& clip)
    {
        const auto [entry, isNew] = _buffers.try_emplace(clip.GetPath());
        if (isNew)
        {
            const auto& [rate, values] = clip.GetSamples();
            alGenBuffers(1, &entry->second);
            // The size is in bytes, two for each sample: 1000 values make 2000.
            alBufferData(entry->second, AL_FORMAT_MONO16, values.data(), static_cast<ALsizei>(values.size() * 2), rate);
        }
        return entry->second;
    }

    bool _triedToOpen = false;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    LPALCDEVICEPAUSESOFT _pause = nullptr;
    LPALCDEVICERESUMESOFT _resume = nullptr;
    std::map<std::string, ALuint> _buffers;
};

} // namespace

std::shared_ptr<IAudioOutput> CreateOpenAlOutput()
{
    return std::make_shared<OpenAlOutput>();
}

} // namespace Engine
