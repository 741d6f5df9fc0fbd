#pragma once

#include <boost/describe/enum.hpp>

#include <functional>
#include <string>

namespace Platform
{

enum class AmazonConsent
{
    EXPLICIT_YES = 1,
    EXPLICIT_NO = 2
};
BOOST_DESCRIBE_ENUM(AmazonConsent, EXPLICIT_YES, EXPLICIT_NO)

enum class AmazonAdNetwork
{
    MAX = 5
};
BOOST_DESCRIBE_ENUM(AmazonAdNetwork, MAX)

struct AmazonRequest
{
    enum Kind
    {
        APSBannerAdRequest,
        APSInterstitialAdRequest,
        APSVideoAdRequest
    };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, APSBannerAdRequest, APSInterstitialAdRequest, APSVideoAdRequest)

    Kind kind;
    int width = 0;
    int height = 0;
};

/// What the app needs of Amazon Publisher Services.
class IAmazonSdk
{
public:
    /// Takes Amazon's bid, or its error, which only the mediation has to understand.
    using Answer = std::function<void(const std::string&)>;

    virtual ~IAmazonSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual void SetAdNetworkInfo(AmazonAdNetwork network) = 0;
    virtual void SetConsentStatus(AmazonConsent status) = 0;
    /// Answers later, on the main thread.
    virtual void LoadAd(const AmazonRequest& request, const std::string& slotId, Answer onSuccess,
                        Answer onFailure) = 0;
};

} // namespace Platform
