#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdsFactory.h"

namespace Tessel::Admob
{

/// The creators of AdMob's clients, which leave a breadcrumb for every request and callback and bring the plug-in's
/// callbacks to the main thread. None uses an Amazon id: the plug-in sets Amazon up for all of them at once.
AdsFactory::FactoryData ClientCreators();

} // namespace Tessel::Admob
