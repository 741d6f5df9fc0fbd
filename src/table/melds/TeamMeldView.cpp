#include "table/melds/TeamMeldView.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/RoutineUtility.h"
#include "engine/scene/PoseTweens.h"
#include "game/cards/Meld.h"
#include "game/flow/Configs.h"
#include "game/presentation/Presentation.h"
#include "table/effects/LoopingAnimations.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace TableStyle;

/// One meld's width, as a share of the area's.
constexpr float DefaultCardsWidth = 0.198f;
constexpr float HeaderHeight = 0.36f;
constexpr float CornerRadius = 0.14f;
constexpr Vec2 PointsSize{0.86f, 0.25f};

float DeviceMultiplier()
{
    return ScreenManager::IsTabletLandscape() ? TeamMeldView::scaleFactorMultiplierTL : 1;
}

bool Has(const std::vector<MeldSlotView*>& slots, const MeldSlotView* slot)
{
    return std::ranges::find(slots, slot) != slots.end();
}

// The red threes, which stay first, have the same rank as the Threes.
void InsertInTableOrder(std::vector<MeldSlotView*>& slots, MeldSlotView* slot)
{
    const auto notLower = [slot](const MeldSlotView* other) { return other->meldRank <= slot->meldRank; };
    slots.insert(std::find_if(slots.begin() + 1, slots.end(), notLower), slot);
}

float WantedGapScale()
{
    switch (Configs::Preferences().meldOnTableLayout)
    {
    case MeldOnTableLayout::DifferentHeightSmallOffset: return 0.75f;
    case MeldOnTableLayout::DifferentHeightBigOffset: return 1.3f;
    case MeldOnTableLayout::SameHeight: break;
    }
    return 1;
}

} // namespace

TeamMeldView::TeamMeldView(SceneObject& object, TeamId team)
{
    const bool us = team == TeamId::Us;
    const Color accent = us ? Gold : Ivory;
    const Plate zone{{}, CornerRadius, Shade.WithAlpha(0.15f), accent.WithAlpha(us ? 0.5f : 0.2f), 0.014f};
    const Label header{.fontSize = 0.2f, .color = accent, .background = Ink, .cornerRadius = CornerRadius};
    // Faint, yet at the 3:1 that large text needs on the felt.
    const Label watermark{.box{3, 0.7f}, .fontSize = 0.42f, .fontWeight = 800, .color = Ivory.WithAlpha(0.45f)};
    Label points = Furniture::Pill(PointsSize, "0");
    points.color = accent;

    _border = &Furniture::Add(object, "Border", zone, Order::Furniture);
    SceneObject& border = _border->GetObject();
    _headerTablet = &Furniture::Add(border, "Header", header, Order::Furniture + 1);
    _watermark = &Furniture::Add(border, "Watermark", watermark, Order::Furniture + 1);
    // Over the hand, whose fanned-out cards rise past the zone's edge.
    _points = &Furniture::Add(border, "Points", points, Order::HandLabels);
    if (us)
        _input = &border.Add<MeldsInputView>();

    _meldSlots.push_back(&object.CreateChild("Red threes").Add<MeldSlotView>(Rank::Three));
    for (int rank = static_cast<int>(Rank::Three); rank >= static_cast<int>(Rank::Ace); --rank)
        _meldSlots.push_back(&object.CreateChild("Meld").Add<MeldSlotView>(static_cast<Rank>(rank)));
    Reset();
}

void TeamMeldView::SetTitle(const std::string& title)
{
    _headerTablet->Set(&Label::text, title);
    _watermark->Set(&Label::text, title);
}

float TeamMeldView::ScaleFactor()
{
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    return ScreenManager::IsTabletLandscape() ? factor.x * factor.y * scaleFactorMultiplierTL : factor.x;
}

float TeamMeldView::PosFactor()
{
    return 1 - ScreenManager::Facts().screenFactor.x;
}

float TeamMeldView::ScreenShift()
{
    const auto& facts = ScreenManager::Facts();
    return ScreenManager::IsTabletLandscape() ? (1 - facts.screenFactor.y) * facts.screenFactor.x
                                              : -facts.notchArea * 0.0008f;
}

float TeamMeldView::HeaderRoom()
{
    return ScreenManager::IsTabletLandscape() ? HeaderHeight : 0;
}

void TeamMeldView::SetupPositionsAndSizes()
{
    const float factor = ScreenManager::Facts().screenFactor.x;
    const float height = PlaceZone();
    const float width = preset.border.x * factor + (factor - 1) * 0.3f;
    _width = preset.meldAreaWidth * factor;
    _borderSize = {width, -height};

    _border->Set(&Plate::size, _borderSize);
    // On a tablet the hand lies below and between the two areas, and a fanned-out column rises past their inner ends:
    // there the points stand at the outer end, where no card's index comes. On a phone the hand spans the whole zone,
    // so ours stand under it, beside its name.
    const bool onTheLeft = ScreenManager::IsTabletLandscape() && _border->GetObject().GetWorldPose().position.x < 0;
    const float pointsX = (onTheLeft ? -0.375f : 0.375f) * width;
    const float pointsY =
        preset.pointsHeight ? _border->GetObject().GetWorldPose().Unapply({0, *preset.pointsHeight}).y : -height / 2;
    _points->GetObject().SetLocalPose({{pointsX, pointsY}, {}, Vec2{1, 1} * DeviceMultiplier()});
    // The title stands above the middle, clear of a column that fans out of the hand below and of the tutorial's arrow
    // that bounces over it.
    _watermark->GetObject().SetLocalPosition({0, height * 0.15f});
    _headerTablet->Set(&Label::box, {width, HeaderHeight});
    _headerTablet->GetObject().SetLocalPosition({0, height * 0.485f});
    _headerTablet->SetEnabled(ScreenManager::IsTabletLandscape());
    if (_input)
        _input->SetSize({width, std::abs(height)});

    FitSlots(height);
    AdjustMeldPositions();
}

float TeamMeldView::PlaceZone()
{
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    const bool tablet = ScreenManager::IsTabletLandscape();
    const float x = ScreenHelper::GetPositionFromLeft(preset.meldScreenPos.x);
    const float borderX = preset.borderPos.x * factor.x;

    if (IsTeamUs() && !tablet)
    {
        const float height = preset.border.y * ((factor.y - 1) * 0.8f + 1);
        GetObject().SetWorldPosition({x, preset.meldScreenPos.y * ((factor.y - 1) * 0.25f + 1)});
        _border->GetObject().SetLocalPosition({borderX, -preset.borderPos.y * height});
        return height;
    }

    const float y = ScreenHelper::GetPositionFromTop(preset.meldScreenPos.y, true) + ScreenShift();
    GetObject().SetWorldPosition({x, y});
    _border->GetObject().SetLocalPosition({borderX, ScreenHelper::GetPositionFromTop(preset.borderPos.y, true) - y});
    return 2 * std::abs(preset.border.y) * ScreenHelper::GetSizeOfScreenInWorldCoordinates(true).y;
}

// A taller zone lets melds grow longer before they are squeezed, and no gap may push a card out of it, nor, where the
// points stand on its lower edge, under them.
void TeamMeldView::FitSlots(float height)
{
    const float tallness = height * (2 - GetScale());
    MeldSlotView::Gaps gaps{.maxCardsToRegularOffset = tallness < 2.6f ? 3 : tallness < 2.94f ? 4 : 5};

    const float longestMeld = gaps.cardOffsetY * (static_cast<float>(gaps.maxCardsToRegularOffset) - 0.7f);
    const float room = (height - HeaderRoom() - 2 * Padding) / ScaleFactor() - CardSize.y;
    const float scale = std::min(WantedGapScale(), std::max(room / longestMeld, 0.5f));
    gaps.cardOffsetY *= scale;
    gaps.cardOffsetCanastaY *= scale;
    gaps.wildCardsOffsetMultiplierCanasta *= scale;
    gaps.longest = _room = room;
    _roomAbovePoints = preset.pointsHeight ? room : room - PointsSize.y / 2 * DeviceMultiplier() / ScaleFactor();

    for (MeldSlotView* slot : _meldSlots)
    {
        slot->GetObject().SetLocalScale(Vec2{1, 1} * GetScale());
        slot->gaps = gaps;
        slot->AdjustCardPosition(true);
    }
}

bool TeamMeldView::IsOverPoints(float x) const
{
    const float points =
        _border->GetObject().GetLocalPose().position.x + _points->GetObject().GetLocalPose().position.x;
    const float reach = (PointsSize.x * DeviceMultiplier() + GetScale() * CardSize.x) / 2;
    return std::abs(x - points) < reach;
}

float TeamMeldView::Crowding() const
{
    return std::clamp((static_cast<float>(_meldSlotCreated.size()) - 7) / 6, 0.0f, 1.0f);
}

float TeamMeldView::GetXPosition(int index) const
{
    const float share = DefaultCardsWidth * DeviceMultiplier();
    const int maximumMeldsWithoutAdjustment = static_cast<int>(1 / share);
    const int lastIndex = static_cast<int>(_meldSlotActives.size()) - (HasRedThrees() ? 1 : 2);
    const float step =
        lastIndex > maximumMeldsWithoutAdjustment ? _width / static_cast<float>(lastIndex) : share * _width;
    return static_cast<float>(index) * step;
}

void TeamMeldView::AdjustMeldPositions()
{
    const float seconds = Configs::Preferences().CardAnimationSpeed();
    const Vec2 scale = Vec2{1, 1} * GetScale();
    int place = 0;
    for (MeldSlotView* slot : _meldSlotActives | std::views::drop(HasRedThrees() ? 0 : 1))
    {
        SceneObject& object = slot->GetObject();
        const Vec2 position{GetXPosition(place++), GetYPosition()};
        slot->FitInto(IsOverPoints(position.x) ? _roomAbovePoints : _room);
        KillTweens(object);
        if (std::erase(_lastSlotActives, slot) > 0)
            object.SetLocalPose({position, {}, scale});
        else
        {
            MoveTo(object, position, seconds);
            ScaleTo(object, scale, seconds);
        }
    }
    // The tutorial's messages lie over the rivals' side, where half a title would peek out below them.
    const bool underMessages = !IsTeamUs() && Presentation::Tutorial().IsRunning();
    _watermark->SetEnabled(!ScreenManager::IsTabletLandscape() && _meldSlotActives.size() == 1 && !underMessages);
    if (Presentation::Tutorial().IsAt(TutorialState::first_selectJoker))
        HighlightFirstMeldSoon();
}

void TeamMeldView::HighlightFirstMeldSoon()
{
    if (_meldSlotActives.size() < 2)
        return;
    MeldSlotView* slot = _meldSlotActives[1];
    slot->willTriggerTutorialHighlight = true;
    Tessel::InvokeAlternatives::Invoke(*slot, 1.15f * Configs::Preferences().CardAnimationSpeed(),
                                       [slot] { slot->SetTutorialHighlight(true); });
}

void TeamMeldView::Reset()
{
    _meldSlotCreated = _meldSlotActives = {_meldSlots.front()};
}

MeldSlotView& TeamMeldView::SlotFor(const Meld& meld) const
{
    if (meld.isRedThree)
        return *_meldSlots.front();
    const auto ranked = _meldSlots | std::views::drop(1);
    const auto found = std::ranges::find(ranked, meld.GetRank(), &MeldSlotView::meldRank);
    if (found == ranked.end())
        throw std::invalid_argument("Wild cards make no meld of their own.");
    return **found;
}

MeldSlotView& TeamMeldView::CreateNewSlot(Meld& meld, bool expandImmediately)
{
    constexpr int OrdersPerSlot = 10;
    MeldSlotView& slot = SlotFor(meld);
    if (!Has(_meldSlotCreated, &slot))
    {
        slot.SetReference(&meld);
        InsertInTableOrder(_meldSlotCreated, &slot);
        for (int order = 0; MeldSlotView * created : _meldSlotCreated)
            created->UpdateBaseSortOrder(order += OrdersPerSlot);
        slot.GetObject().SetLocalPosition({GetXPosition(static_cast<int>(_meldSlotCreated.size()) - 1), 0});
    }
    if (expandImmediately)
        CreateNewVisualElement(slot);
    return slot;
}

void TeamMeldView::CreateNewVisualElement(IMeldSlotView& meldSlotView)
{
    auto* slot = &dynamic_cast<MeldSlotView&>(meldSlotView);
    // The meld may have been undone while this waited in the queue.
    if (!Has(_meldSlotCreated, slot))
        return;
    if (!Has(_meldSlotActives, slot))
        InsertInTableOrder(_meldSlotActives, slot);
    _lastSlotActives.push_back(slot);
    AdjustMeldPositions();
}

void TeamMeldView::RetractSlot(Rank rankOfRetractedCards)
{
    const auto melds = _meldSlotCreated | std::views::drop(1);
    const auto found = std::ranges::find(melds, rankOfRetractedCards, &MeldSlotView::meldRank);
    if (found == melds.end())
        return Tessel::Debug::LogError("Retracting Null Slot, should not be happening!");

    MeldSlotView* slot = *found;
    slot->SetReference(nullptr);
    std::erase(_meldSlotCreated, slot);
    std::erase(_meldSlotActives, slot);
    AdjustMeldPositions();
}

void TeamMeldView::SetTutorialHighlight(bool value)
{
    Furniture::Remove(_currentTutorialArrow);
    Furniture::Remove(_currentTutorialSquare);
    if (!value)
        return;

    // The arrow comes down on a spot of the zone rather than on its frame's edge. On a tablet the header runs along the
    // zone's top, so the spot lies within the zone, below the first meld's place. On a phone it lies just above the
    // zone, in the band of the piles, which stand over the zone's middle: the spot is taken from that middle, so that
    // the arrow comes down beside them, not wedged between them against the discard pile's count.
    const bool tablet = ScreenManager::IsTabletLandscape();
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    const float rise = tablet ? std::abs(_borderSize.y) * factor.y * -0.15f : factor.y * 0.9f * factor.x;
    SceneObject& border = _border->GetObject();
    const Vec2 origin = (tablet ? GetObject() : border).GetWorldPose().position;
    const Vec2 spot = origin + Vec2{0.4f * _borderSize.x, rise};
    _currentTutorialArrow = &Furniture::AddTutorialArrow(border, Rect::Around(border.GetWorldPose().Unapply(spot), {}),
                                                         Furniture::ArrowSide::Top);
    _currentTutorialSquare = &Furniture::AddTutorialFrame(border, _borderSize * Vec2{0.94f, 0.91f});
    _currentTutorialSquare->Get<Renderer>()->SetSortingOrder(Order::Highlight);
}

void TeamMeldView::SetPointsHighlight(bool value)
{
    Furniture::Remove(_currentTutorialPointsHighlight);
    if (!value)
        return;
    _currentTutorialPointsHighlight =
        &Furniture::AddTutorialFrame(_points->GetObject(), PointsSize + Vec2{0.22f, 0.16f});
    _currentTutorialPointsHighlight->Add<PulseAnimation>();
}

} // namespace Canasta
