#pragma once

#include "table/melds/MeldSlotView.h"
#include "table/melds/MeldsInputView.h"

namespace Canasta
{

/// One side's melds, in a bordered zone: the red threes, a meld of Threes, then Fours up to Aces. As more are laid they
/// move closer together and shrink.
class TeamMeldView final : public Engine::Component, public ITutorialSelector, public ITeamMeldView
{
public:
    /// Widths are in world units before the screen's factor. Heights are fractions of the screen, except for the
    /// human's side on a phone: there they are world units, and `borderPos.y` is a share of the zone's height.
    struct Preset
    {
        Engine::Vec2 border;
        Engine::Vec2 borderPos;
        /// Of the first meld.
        Engine::Vec2 meldScreenPos;
        /// From the first meld to the last.
        float meldAreaWidth = 0;
        /// The world height of the points, where they do not stand on the zone's lower edge.
        std::optional<float> pointsHeight;
    };

    static constexpr float scaleFactorMultiplierTL = 1.33f;
    /// The slots' scale and height when all of them are in use.
    static constexpr float CrowdedScale = 0.74f;
    static constexpr float CrowdedHeight = 0.056f;
    /// Between the border and the cards.
    static constexpr float Padding = 0.07f;

    /// Builds the zone on the object.
    TeamMeldView(Engine::SceneObject& object, TeamId team);

    Preset preset;

    bool IsTeamUs() const { return static_cast<bool>(_input); }
    /// Null for the rivals.
    MeldsInputView* GetInput() const { return _input.Get(); }
    void SetTitle(const std::string& title);
    void ShowPoints(const std::string& text) { _points->Set(&Engine::Label::text, text); }

    /// The slots' scale and height while there are few.
    static float ScaleFactor();
    static float PosFactor();
    /// How far a cut-out lowers the melds, or a wide tablet lifts them.
    static float ScreenShift();
    /// What the header takes of the zone's height.
    static float HeaderRoom();

    void SetupPositionsAndSizes();
    void Reset() override;
    MeldSlotView& CreateNewSlot(Meld& meld, bool expandImmediately) override;
    void CreateNewVisualElement(IMeldSlotView& meldSlotView) override;
    void RetractSlot(Rank rankOfRetractedCards) override;
    MeldSlotView& GetRedThreeSlot() override { return *_meldSlots.front(); }
    void OnLayDownRedThree() override { AdjustMeldPositions(); }
    void AdjustMeldPositions();

    float GetXPosition(int index) const;
    float GetYPosition() const { return Engine::Lerp(PosFactor(), CrowdedHeight, Crowding()); }
    float GetScale() const { return Engine::Lerp(ScaleFactor(), CrowdedScale, Crowding()); }

    void SetTutorialHighlight(bool value) override;
    void SetPointsHighlight(bool value);

private:
    using Slots = std::vector<MeldSlotView*>;

    bool HasRedThrees() const { return _meldSlots.front()->HasCards(); }
    float Crowding() const;
    /// Returns the zone's height.
    float PlaceZone();
    void FitSlots(float height);
    /// Whether a slot there would reach down to the points, were it long enough.
    bool IsOverPoints(float x) const;
    MeldSlotView& SlotFor(const Meld& meld) const;
    void HighlightFirstMeldSoon();

    Slots _meldSlots;
    /// In table order: those that have a meld, and those that are shown. The red threes are always first in both.
    Slots _meldSlotCreated;
    Slots _meldSlotActives;
    /// Shown since the last layout, so placed without animation.
    Slots _lastSlotActives;
    float _width = 0;
    Engine::Vec2 _borderSize;
    /// The length of the longest meld, and of one that would reach down to the points.
    float _room = 0;
    float _roomAbovePoints = 0;

    Engine::Handle<Engine::Renderer> _border;
    Engine::Handle<Engine::Renderer> _headerTablet;
    Engine::Handle<Engine::Renderer> _watermark;
    Engine::Handle<Engine::Renderer> _points;
    Engine::Handle<MeldsInputView> _input;
    Engine::Handle<Engine::SceneObject> _currentTutorialSquare;
    Engine::Handle<Engine::SceneObject> _currentTutorialArrow;
    Engine::Handle<Engine::SceneObject> _currentTutorialPointsHighlight;
};

} // namespace Canasta
