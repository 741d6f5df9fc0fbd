/*
 * Queues visual steps and plays them as coroutines, one at a time. Each playback draws a ticket
 * and waits until that many others have ended, then drains the shared queue, including steps added
 * meanwhile. An instant table forces the steps instead of awaiting them.
 */
#include "game/round/ViewChangesController.h"

namespace Canasta
{

using Engine::Routine;

Routine ViewChange::Run()
{
    Engine::InvokeIfSet(_onRun);
    const Engine::Wait wait = _wait.value_or(Engine::NextFrame());
    co_await wait;
}

Routine CardViewChange::Run()
{
    // The action and its one-frame wait come before the card starts to move.
    co_await ViewChange::Run();
    co_await _card.GetSprite().ChangeHolder(_newHolder, _animate, _waitForAnimation);
}

void CardViewChange::Force()
{
    ViewChange::Force();
    _card.GetSprite().ChangeHolderWithoutAnimation(_newHolder);
}

void ViewChangesController::RegisterViewChange(Engine::Action onRun, std::optional<Engine::Wait> wait)
{
    _viewChanges.push_back(std::make_unique<ViewChange>(std::move(onRun), std::move(wait)));
}

void ViewChangesController::RegisterCardViewChange(Engine::Action onRun, CardView& card, ICardHolder& newHolder,
                                                   bool animate, bool waitForAnimation)
{
    _viewChanges.push_back(
        std::make_unique<CardViewChange>(std::move(onRun), card, newHolder, animate, waitForAnimation));
}

Engine::RoutineHandle ViewChangesController::PlayChanges(Engine::Action onComplete)
{
    // Tickets start at 0, and the count rises at once, so IsPlayingChanges is true as soon as this
    // returns.
    return Engine::StartRoutine(*this, Playback(_playbacksAskedFor++, std::move(onComplete)));
}

Routine ViewChangesController::Playback(int ticket, Engine::Action onComplete)
{
    // Even an instant playback takes a frame, so that its caller finishes first and turns do not nest.
    if (_instant)
        co_await Engine::NextFrame();
    while (_playbacksEnded != ticket)
        co_await Engine::NextFrame();

    if (_instant)
        ForceAll();
    while (!_viewChanges.empty())
    {
        Routine step = Play(std::move(_viewChanges.front()));
        // The step leaves the queue before it is awaited, so its action may register more steps.
        _viewChanges.pop_front();
        co_await step;
    }
    Engine::Guarded([&] { Engine::InvokeIfSet(onComplete); });
    // This must be reached even if onComplete fails, or later tickets would wait forever. A
    // playback that onComplete asks for starts only after this count.
    ++_playbacksEnded;
}

// A running step owns itself, so nothing that happens to the queue can take it away. If it fails, the game goes on.
Routine ViewChangesController::Play(Step step)
{
    try
    {
        co_await step->Run();
    }
    catch (...)
    {
        Engine::ReportCurrentException();
    }
}

void ViewChangesController::ForceAll()
{
    while (!_viewChanges.empty())
    {
        const Step step = std::move(_viewChanges.front());
        _viewChanges.pop_front();
        Engine::Guarded([&] { step->Force(); });
    }
}

void ViewChangesController::PlayChangesInstantly(const Engine::Action& onComplete)
{
    if (_instant)
        ForceAll();
    // The queue is emptied before any step starts, so steps registered by these wait for a later
    // call. The playback counters are untouched, so IsPlayingChanges does not cover them.
    for (Step& step : std::exchange(_viewChanges, {}))
        Engine::StartRoutine(*this, Play(std::move(step)));
    Engine::InvokeIfSet(onComplete);
}

Routine ViewChangesController::WaitForViewChangesToPlay() const
{
    while (IsPlayingChanges())
        co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
}

} // namespace Canasta
