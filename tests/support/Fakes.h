#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/io/Http.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Testing
{

/// A web that knows only the pages that a test puts there.
class FakeWeb final : public Engine::IHttpClient
{
public:
    std::map<std::string, Engine::HttpResponse> Pages;
    std::vector<std::string> Requests;

    void Get(const std::string& url, Engine::Duration, std::function<void(Engine::HttpResponse)> done) override;
};

/// A silent clip of a hundred samples a second, which the resources then hold under the name.
Engine::AudioClip SilentClip(const std::string& name, double seconds);

/// Notes what is played, and what the device is told, in order: "play sounds/button.wav", "end sounds/button.wav",
/// "rest", "wake".
class FakeSpeaker final : public Engine::IAudioOutput
{
public:
    struct Sound
    {
        std::string clip;
        Engine::VoiceSettings settings;
    };

    std::vector<Sound> Played;
    std::vector<std::string> Told;
    int Resets = 0;
    /// When set, the voices tell, as the system's device does, whether they have played their clips to the end: those
    /// of the clips named here have. Otherwise they cannot tell.
    std::optional<std::set<std::string>> PlayedOut;

    std::unique_ptr<Engine::IVoice> Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) override;
    void Reset() override { ++Resets; }
    void Rest() override { Told.emplace_back("rest"); }
    void Wake() override { Told.emplace_back("wake"); }
};

} // namespace Testing
