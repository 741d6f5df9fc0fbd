#pragma once

namespace Platform
{

/// Defines the class of the star dialog and the review flow. The desktop has no store, and the flow answers so, or with
/// an error when "NativeRating.launchReviewFlow" is scripted to fail.
void InstallRatingPlugin();

} // namespace Platform
