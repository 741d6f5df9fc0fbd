// The app fills the screen, and shows Android's status bar only beside a cut-out, where it covers nothing.
#pragma once

#include "engine/core/Failure.h"

#include <optional>

namespace Tessel
{
namespace StatusBar
{

/// A load hook, after the first scene.
void Initialize();
bool DoesTopCutoutExist();

} // namespace StatusBar

namespace StatusBarAndroid
{

/// One request. What it does not set stays as it is; the bar starts hidden, with light text.
class Applier
{
public:
    Applier& SetStatusBarVisibility(bool visible);
    Applier& SetStatusBarTextColorBlack(bool black);
    void Apply() const;

private:
    std::optional<bool> _isStatusBarVisible;
    std::optional<bool> _isStatusBarTextColorBlack;
};

void ApplyUIStates();
int GetSDKInt();
void RunOnAndroidUiThread(Engine::Action action);

/// The way before API level 30. A value that the window already has is not sent again.
void SetSystemUiVisibility(int value);
void SetFlags(int value);
int LastSetUiVisibilityValue();
int LastWindowSetFlags();

} // namespace StatusBarAndroid
} // namespace Tessel
