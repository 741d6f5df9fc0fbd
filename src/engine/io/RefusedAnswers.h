// The privacy answers that the disk has refused, which must not be lost without the player hearing of it.
#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Engine
{

/// A privacy answer that the disk has refused would come back as the old one after a crash, so it is tried again as a
/// save that waits is: now and then (WriteRetryPeriod) and whenever the app may stop, until the disk takes it. The
/// player hears of it as of a save that cannot be written: once, and again only after the disk has taken every answer
/// in between. Any thread.
class RefusedAnswers final : public Object
{
public:
    RefusedAnswers();

    /// The answer of that name waits: `writeAgain` writes it again, and tells whether the disk has taken it.
    void Note(const std::string& answer, std::function<bool()> writeAgain);
    /// Whether any answer waits.
    bool AnyWaits() const;

    /// Shows the player that an answer is not kept, and tells whether they have seen it; a message that could not be
    /// shown is shown at the next try. Set once, as the app is put together.
    std::function<bool()> Tell;

private:
    void TellAndKeepTrying();
    void WriteAgain();

    mutable std::mutex _mutex;
    std::map<std::string, std::function<bool()>> _waiting;
    bool _told = false;
    RoutineHandle _retrying;
};

RefusedAnswers& Answers();

} // namespace Engine
