#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdsFactory.h"

namespace Tessel::MaxSdk
{

/// The creators of MAX's clients. A client with an Amazon slot asks Amazon for a bid first, and hands the answer to
/// MAX with the load. MAX's callbacks are shared by all ads of a kind, so every live client hears every one.
AdsFactory::FactoryData ClientCreators();

} // namespace Tessel::MaxSdk
