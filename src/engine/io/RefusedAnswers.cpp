#include "engine/io/RefusedAnswers.h"

#include "engine/Runtime.h"
#include "engine/io/FileSystem.h"

#include <utility>

namespace Engine
{

RefusedAnswers::RefusedAnswers()
{
    Runtime::Current().OnMayStop.Subscribe(*this, [this] { WriteAgain(); });
}

void RefusedAnswers::Note(const std::string& answer, std::function<bool()> writeAgain)
{
    {
        const std::scoped_lock lock(_mutex);
        _waiting.insert_or_assign(answer, std::move(writeAgain));
    }
    Runtime& runtime = Runtime::Current();
    if (runtime.IsMainThread())
        TellAndKeepTrying();
    else
        runtime.Post([this] { TellAndKeepTrying(); });
}

bool RefusedAnswers::AnyWaits() const
{
    const std::scoped_lock lock(_mutex);
    return !_waiting.empty();
}

// When the app quits there is nobody left to tell, and the quit names what it could not keep.
void RefusedAnswers::TellAndKeepTrying()
{
    if (!AnyWaits() || Runtime::Current().IsQuitting())
        return;
    if (!_told && Tell)
        _told = Tell();
    if (!_retrying.IsRunning())
        _retrying = Every(*this, WriteRetryPeriod, [this] { WriteAgain(); });
}

// Each answer is written again outside the lock, so that its writer may note it refused once more; an answer noted in
// the meantime is newer than the one tried.
void RefusedAnswers::WriteAgain()
{
    std::map<std::string, std::function<bool()>> tried;
    {
        const std::scoped_lock lock(_mutex);
        tried.swap(_waiting);
    }
    std::erase_if(tried, [](const auto& answer) { return answer.second(); });
    bool anyWaits = false;
    {
        const std::scoped_lock lock(_mutex);
        _waiting.merge(tried);
        anyWaits = !_waiting.empty();
    }
    if (anyWaits)
        return TellAndKeepTrying();
    _told = false;
    _retrying.Stop();
}

RefusedAnswers& Answers()
{
    return PerRun<RefusedAnswers>();
}

} // namespace Engine
