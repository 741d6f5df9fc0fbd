// The rules never wait for the screen. A play changes the model at once and queues what is to be seen of it, and a turn
// ends only when the queue has played.
#pragma once

#include "game/SceneSingleton.h"
#include "game/presentation/TableViews.h"

#include <deque>
#include <memory>
#include <optional>

namespace Canasta
{

/// One step of the queue: an action, then a wait, which is one frame unless another is given.
class ViewChange
{
public:
    explicit ViewChange(Engine::Action onRun, std::optional<Engine::Wait> wait = {})
        : _onRun(std::move(onRun)), _wait(std::move(wait))
    {
    }
    virtual ~ViewChange() = default;

    virtual Engine::Routine Run();
    /// Has the step's whole effect at once.
    virtual void Force() { Engine::InvokeIfSet(_onRun); }

private:
    Engine::Action _onRun;
    std::optional<Engine::Wait> _wait;
};

/// A step that goes on to move a card.
class CardViewChange final : public ViewChange
{
public:
    CardViewChange(Engine::Action onRun, CardView& card, ICardHolder& newHolder, bool animate, bool waitForAnimation)
        : ViewChange(std::move(onRun)), _card(card), _newHolder(newHolder), _animate(animate),
          _waitForAnimation(waitForAnimation)
    {
    }

    Engine::Routine Run() override;
    void Force() override;

private:
    CardView& _card;
    ICardHolder& _newHolder;
    bool _animate;
    bool _waitForAnimation;
};

class ViewChangesController final : public SceneSingleton<ViewChangesController>
{
public:
    /// For an instant table, a playback takes one frame however many steps it has.
    explicit ViewChangesController(bool instant = false) : _instant(instant) {}

    void RegisterViewChange(Engine::Action onRun, std::optional<Engine::Wait> wait = {});
    void RegisterCardViewChange(Engine::Action onRun, CardView& card, ICardHolder& newHolder, bool animate,
                                bool waitForAnimation);

    /// Plays the steps one after another, also those that join meanwhile. Playbacks take turns in the order asked for.
    Engine::RoutineHandle PlayChanges(Engine::Action onComplete = {});
    /// Starts every queued step side by side, and calls `onComplete` without waiting for them.
    void PlayChangesInstantly(const Engine::Action& onComplete = {});

    bool IsPlayingChanges() const { return _playbacksEnded < _playbacksAskedFor; }
    /// Ends one frame after the last playback.
    Engine::Routine WaitForViewChangesToPlay() const;

private:
    using Step = std::unique_ptr<ViewChange>;

    Engine::Routine Playback(int ticket, Engine::Action onComplete);
    static Engine::Routine Play(Step step);
    void ForceAll();

    bool _instant;
    std::deque<Step> _viewChanges;
    int _playbacksAskedFor = 0;
    int _playbacksEnded = 0;
};

} // namespace Canasta
