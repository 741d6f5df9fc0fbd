/*
 * Answers web requests and plays sounds without a network or an audio device, and notes each
 * request and sound for the test to compare.
 */
#include "support/Fakes.h"

#include "engine/Runtime.h"
#include "engine/io/Resources.h"

namespace Testing
{

void FakeWeb::Get(const std::string& url, Engine::Duration, std::function<void(Engine::HttpResponse)> done)
{
    Requests.push_back(url);
    const auto page = Pages.find(url);
    // `done` is posted, not called from inside Get. The response is copied into it now, so a later
    // change to Pages does not alter this answer.
    Engine::Runtime::Current().Post(
        std::bind_front(done, page != Pages.end() ? page->second : Engine::HttpResponse{404, "Not Found"}));
}

Engine::AudioClip SilentClip(const std::string& name, double seconds)
{
    // Two bytes a sample at 100 samples a second: 0.5 seconds gives 100 bytes.
    const auto bytes = static_cast<std::size_t>(seconds * 200);
    std::string wav = "RIFF" + std::string(32, '\0') + "data" + std::string(4 + bytes, '\0');
    // In a WAV header these offsets hold the channel count, the sample rate and the bits per
    // sample.
    wav[22] = 1, wav[24] = 100, wav[34] = 16;
    Engine::Resources::Override(name, wav);
    return Engine::AudioClip(name);
}

std::unique_ptr<Engine::IVoice> FakeSpeaker::Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings)
{
    struct Voice final : Engine::IVoice
    {
        // The destructor writes to the speaker, so a voice must not outlive it.
        FakeSpeaker& speaker;
        std::string clip;

        Voice(FakeSpeaker& speaker, std::string clip) : speaker(speaker), clip(std::move(clip)) {}
        ~Voice() override { speaker.Told.push_back("end " + clip); }
        void Apply(const Engine::VoiceSettings&) override {}
        std::optional<bool> HasPlayedOut() const override
        {
            return speaker.PlayedOut ? std::optional(speaker.PlayedOut->contains(clip)) : std::nullopt;
        }
    };

    Played.push_back({clip.GetPath(), settings});
    Told.push_back("play " + clip.GetPath());
    return std::make_unique<Voice>(*this, clip.GetPath());
}

} // namespace Testing
