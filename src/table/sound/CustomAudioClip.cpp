/*
 * Lets a clip through to the SoundManager unless it is bypassed or still cooling down.
 */
#include "table/sound/CustomAudioClip.h"

#include "table/sound/SoundManager.h"

namespace Canasta
{

void CustomAudioClip::Play()
{
    if (bypassPlay)
        return;

    if (playCoolDown > 0)
    {
        const double now = Engine::Time().Now();
        if (lastPlayTime > now - playCoolDown)
            return;
        // Stamped only when the play is let through, so refused calls do not prolong the
        // cool-down.
        lastPlayTime = now;
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySingle(*this, false);
}

} // namespace Canasta
