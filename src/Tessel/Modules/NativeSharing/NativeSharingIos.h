// This build carries no iOS plug-in, so nothing here leaves the app.
#pragma once

#include "Tessel/Modules/NativeSharing/INativeSharing.h"
#include "engine/core/Event.h"

namespace Tessel
{

/// The calls to one network's class on the iOS side, and the entry points through which it answers.
class IosSharingBridge
{
public:
    // Raised through the Impl methods below and carries no data, so a listener learns of an
    // outcome but not of which post it belongs to.
    Engine::Event<> OnPostSuccessful;
    Engine::Event<> OnPostCanceled;
    Engine::Event<> OnPostFailed;

    void Initialize() {}
    // Does nothing with its text and raises no event, so a caller gets no answer from here.
    void ShareMessage(const std::string& /*message*/) {}
    void ShareImage(const std::string& /*path*/, const std::string& /*message*/ = {}) {}
    void ShareGif(const std::string& /*path*/) {}

    void PostSuccessfulImpl() const { OnPostSuccessful.Raise(); }
    void PostCanceledImpl() const { OnPostCanceled.Raise(); }
    void PostFailedImpl() const { OnPostFailed.Raise(); }
};

class NativeSharingIos final : public INativeSharing
{
public:
    // The one accessor here that returns null, so callers must test the pointer before using it.
    IFacebookSharing* Facebook() override { return nullptr; }
    // Points into this object, as do the three below: the caller must not delete it or keep it
    // beyond this object's life.
    IMultimediaSharing* Twitter() override { return &_twitter; }
    IWhatsAppSharing* WhatsApp() override { return &_whatsApp; }
    IInstagramSharing* Instagram() override { return &_instagram; }
    IMultimediaSharing* Messenger() override { return &_messenger; }

private:
    using Action = Engine::Action;
    using Text = const std::string&;

    struct TwitterSharingImpl final : IMultimediaSharing
    {
        // A bridge for this network alone, so its events do not mix with those of WhatsApp or
        // Instagram.
        IosSharingBridge Bridge;

        // The three actions are ignored and none of them runs.
        void ShareMessage(Text message, Action, Action, Action) override { Bridge.ShareMessage(message); }
        void ShareImage(Text path) override { Bridge.ShareImage(path); }
        void ShareImage(Text path, Text message) override { Bridge.ShareImage(path, message); }
    };

    struct WhatsAppSharingImpl final : IWhatsAppSharing
    {
        IosSharingBridge Bridge;

        void ShareMessage(Text message, Action, Action, Action) override { Bridge.ShareMessage(message); }
        void ShareImage(Text path) override { Bridge.ShareImage(path); }
    };

    struct InstagramSharingImpl final : IInstagramSharing
    {
        IosSharingBridge Bridge;

        void ShareImage(Text path, Text message) override { Bridge.ShareImage(path, message); }
        // Throws where the bridge's calls do nothing, so a caller has to be ready for the
        // exception.
        void ShareVideo(Text) override { throw SharingNotImplementedException("Video sharing is not available"); }
    };

    struct MessengerSharingImpl final : IMultimediaSharing
    {
        void ShareMessage(Text, Action, Action, Action) override {}
        void ShareImage(Text) override { throw SharingNotImplementedException("Image sharing is not available"); }
        // Drops the text and goes through the one-argument overload, so this throws as well.
        void ShareImage(Text path, Text) override { ShareImage(path); }
    };

    TwitterSharingImpl _twitter;
    WhatsAppSharingImpl _whatsApp;
    InstagramSharingImpl _instagram;
    MessengerSharingImpl _messenger;
};

namespace NativeRating
{

// Inline because it is defined in a header, which several source files may include.
inline void ShowRatingPopup() {}

} // namespace NativeRating
} // namespace Tessel
