// Switches the breadcrumbs of crash reports on and off from the remote configuration. The switches are remembered, so
// that from the next run on they also cover the start-up.
#pragma once

#include <boost/describe.hpp>

namespace Tessel
{

struct BreadcrumbsData
{
    bool Enabled = false;
    bool AddOnTopOfDebugLog = false;
};
BOOST_DESCRIBE_STRUCT(BreadcrumbsData, (), (Enabled, AddOnTopOfDebugLog))

namespace BreadcrumbsController
{

inline constexpr const char* BreadcrumbsRc = "BreadcrumbsConfig";
/// Each names both a preference and a crash key.
inline constexpr const char* BreadcrumbsEnabled = "crumbs_enabled";
inline constexpr const char* BreadcrumbsOnTopOfLogs = "crumbs_on_top_of_logs";

/// The load hook before the first scene.
void Initialize();

} // namespace BreadcrumbsController
} // namespace Tessel
