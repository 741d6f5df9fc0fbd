// Every sound of the game.
#pragma once

#include "engine/audio/AudioClip.h"

#include <array>

namespace Canasta::Clips
{

using Engine::AudioClip;

// The array takes its length from this list, so a clip can be added or removed without a count to
// keep in step.
inline const std::array Cards{AudioClip("sounds/card-1.wav"), AudioClip("sounds/card-2.wav"),
                              AudioClip("sounds/card-3.wav"), AudioClip("sounds/card-4.wav")};
// As inline variables these are one object each for the whole program; a plain const would give
// every source file that includes the header its own copy.
inline const AudioClip Button("sounds/button.wav");
inline const AudioClip CanastaMade("sounds/canasta.wav");
inline const AudioClip Message("sounds/message.wav");
inline const AudioClip Win("sounds/win.wav");
inline const AudioClip Lose("sounds/lose.wav");
inline const AudioClip NewGame("sounds/new-game.wav");
inline const AudioClip Undo("sounds/undo.wav");
inline const AudioClip TutorialIntro("sounds/tutorial-intro.wav");
inline const AudioClip TutorialFirstMeld("sounds/tutorial-first-meld.wav");
inline const AudioClip TutorialOutro("sounds/tutorial-outro.wav");

} // namespace Canasta::Clips
