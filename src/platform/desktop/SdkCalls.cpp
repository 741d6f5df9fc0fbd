/*
 * Settles how a journalled call ends: at once, by throwing where the device is scripted to fail,
 * or in a routine that waits for the device's answer and throws on a refusal.
 */
#include "platform/desktop/SdkCalls.h"

#include "platform/desktop/DesktopDevice.h"

namespace Platform
{

void Detail::ThrowIfScriptedToFail(const std::string& request)
{
    if (DesktopDevice::Current().ConductOf(request) == Conduct::Fail)
        throw SdkError(request + " failed");
}

Engine::Routine Detail::AwaitAnswer(std::string request)
{
    // Shared with the callback, which may outlive this routine.
    const auto success = std::make_shared<std::optional<bool>>();
    DesktopDevice::Current().Answer(request, AnswerThread::Main, [success](bool answer) { *success = answer; });

    co_await Engine::Until([&success] { return success->has_value(); });
    if (!**success)
        throw SdkError(request + " failed");
}

} // namespace Platform
