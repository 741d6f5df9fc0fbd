// Sharing to one named network. Any callback may be left empty. Those that are called at all are called on a thread of
// the platform's, so one that touches the game hands itself to the ThreadManager.
#pragma once

#include "Tessel/device/NativePopups.h"
#include "engine/stage/Texture.h"

#include <stdexcept>
#include <string>

namespace Tessel
{

/// The network cannot take that kind of content on this platform.
class SharingNotImplementedException : public std::logic_error
{
public:
    using logic_error::logic_error;
};

/// `onSuccess` receives the id of the post, and `onError` what went wrong.
class IFacebookSharing
{
public:
    virtual ~IFacebookSharing() = default;

    virtual void ShareLink(const std::string& url, TextAction onSuccess, Engine::Action onCancel,
                           TextAction onError) = 0;
    virtual void ShareImage(const Engine::Texture& image, TextAction onSuccess, Engine::Action onCancel,
                            TextAction onError) = 0;
    virtual void ShareVideo(const std::string& path, TextAction onSuccess, Engine::Action onCancel,
                            TextAction onError) = 0;
};

class IMessageSharing
{
public:
    virtual ~IMessageSharing() = default;
    virtual void ShareMessage(const std::string& message, Engine::Action onSuccess, Engine::Action onCancel,
                              Engine::Action onFailure) = 0;
};

class IImageSharing
{
public:
    virtual ~IImageSharing() = default;
    virtual void ShareImage(const std::string& path) = 0;
};

class IImageWithMessageSharing
{
public:
    virtual ~IImageWithMessageSharing() = default;
    virtual void ShareImage(const std::string& path, const std::string& message) = 0;
};

class IVideoSharing
{
public:
    virtual ~IVideoSharing() = default;
    virtual void ShareVideo(const std::string& path) = 0;
};

class IUrlSharing
{
public:
    virtual ~IUrlSharing() = default;
    virtual void ShareUrl(const std::string& url) = 0;
};

class IMultimediaSharing : public IMessageSharing, public IImageSharing, public IImageWithMessageSharing
{
public:
    using IImageSharing::ShareImage;
    using IImageWithMessageSharing::ShareImage;
};

class IWhatsAppSharing : public IMessageSharing, public IImageSharing
{
};

class IInstagramSharing : public IImageWithMessageSharing, public IVideoSharing
{
};

/// A network that the platform lacks is null.
class INativeSharing
{
public:
    virtual ~INativeSharing() = default;

    virtual IFacebookSharing* Facebook() = 0;
    virtual IMultimediaSharing* Twitter() = 0;
    virtual IWhatsAppSharing* WhatsApp() = 0;
    virtual IInstagramSharing* Instagram() = 0;
    virtual IMultimediaSharing* Messenger() = 0;
};

} // namespace Tessel
