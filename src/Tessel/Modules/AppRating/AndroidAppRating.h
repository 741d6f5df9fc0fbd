// The calls into Android's star dialog and the store's review flow. A listener's events are raised on a thread of
// Android's, and the Android side keeps the listener alive for as long as it may answer.
#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Tessel
{

struct RatingDialogListener
{
    /// These two carry the number of stars, 0 for none.
    Engine::Event<int> OnRatingChanged;
    Engine::Event<int> OnPositiveClicked;
    Engine::Event<> OnNegativeClicked;
    Engine::Event<> OnNeutralClicked;
    Engine::Event<> OnCancelClicked;
};

struct ReviewFlowListener
{
    Engine::Event<> OnRatingFinished;
    /// Carries the store's error code.
    Engine::Event<int> OnRatingError;
    Engine::Event<> OnNoAppStoreInstalled;
};

namespace AndroidAppRating
{

void ShowRatingDialog(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                      const std::string& negativeButtonText, const std::string& neutralButtonText,
                      const std::shared_ptr<RatingDialogListener>& listener);
void CloseRatingDialog();
void ShowReviewFlow(const std::shared_ptr<ReviewFlowListener>& listener);

} // namespace AndroidAppRating
} // namespace Tessel
