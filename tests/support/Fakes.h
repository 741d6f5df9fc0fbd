#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/io/Http.h"

#include <map>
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

/// Notes what is played.
class FakeSpeaker final : public Engine::IAudioOutput
{
public:
    struct Sound
    {
        std::string clip;
        Engine::VoiceSettings settings;
    };

    std::vector<Sound> Played;
    int Resets = 0;

    std::unique_ptr<Engine::IVoice> Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) override
    {
        Played.push_back({clip.GetPath(), settings});
        return nullptr;
    }

    void Reset() override { ++Resets; }
};

} // namespace Testing
