// The help desk: its articles, and the requests that players write to it.
#pragma once

#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{

struct ZendeskAccount
{
    std::string AppId;
    std::string ClientId;
    std::string Url;
    /// For the languages that the help centre is not written in.
    std::string Locale;
};
BOOST_DESCRIBE_STRUCT(ZendeskAccount, (), (AppId, ClientId, Url, Locale))

/// Names, titles and bodies are HTML.
struct HelpArticle
{
    std::int64_t Id = 0;
    std::string Title;
    std::string Body;
};
BOOST_DESCRIBE_STRUCT(HelpArticle, (), (Id, Title, Body))

struct HelpSection
{
    std::int64_t Id = 0;
    std::string Name;
    std::vector<HelpArticle> Articles;
};
BOOST_DESCRIBE_STRUCT(HelpSection, (), (Id, Name, Articles))

struct HelpCategory
{
    std::int64_t Id = 0;
    std::string Name;
    std::vector<HelpSection> Sections;
};
BOOST_DESCRIBE_STRUCT(HelpCategory, (), (Id, Name, Sections))

struct SupportField
{
    std::int64_t Id = 0;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(SupportField, (), (Id, Value))

struct SupportRequest
{
    std::string Name;
    std::string Email;
    std::string Subject;
    std::string Body;
    std::vector<SupportField> CustomFields;
    /// The path of a file; empty for none.
    std::string Attachment;
};
BOOST_DESCRIBE_STRUCT(SupportRequest, (), (Name, Email, Subject, Body, CustomFields, Attachment))

enum class SupportDelivery
{
    Sent,
    /// The device is connected to no help desk.
    KeptOnDevice
};

/// For the main thread. What cannot be done throws std::runtime_error.
class IZendeskSdk
{
public:
    virtual ~IZendeskSdk() = default;

    virtual Engine::Routine Initialize(ZendeskAccount account, bool resumesUser) = 0;
    virtual void DeleteUserInformation() = 0;
    virtual Engine::Task<std::vector<HelpCategory>> LoadHelpCenter(std::string language) = 0;
    virtual Engine::Task<SupportDelivery> CreateRequest(SupportRequest request) = 0;
};

} // namespace Platform
