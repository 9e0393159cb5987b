// The by-name messages that the native side may send, each with one text, and their way into the game.
#pragma once

#include <string>

namespace pavolia {

/// Delivers `method(text)` to the object named `receiver` at the start of the next frame. Safe from any thread.
void PostNativeMessage(std::string receiver, std::string method, std::string text);

/// Delivers it at once, on the main thread. A message that nobody takes is a logged error.
void SendNativeMessage(const std::string& receiver, const std::string& method, const std::string& text);

class IShareInterface {
public:
    virtual ~IShareInterface() = default;
    virtual void OnShareSuccessed(const std::string& text) = 0;
    virtual void OnShareFailed(const std::string& text) = 0;
    virtual void OnSaveImageSuccessed(const std::string& text) = 0;
    virtual void OnSaveImageFailed(const std::string& text) = 0;
};

class IPermissionInterface {
public:
    virtual ~IPermissionInterface() = default;
    virtual void onPermissionGranted(const std::string& requestCode) = 0;
    virtual void onPermissionDenied(const std::string& requestCode) = 0;
};

class IRateToolInterface {
public:
    virtual ~IRateToolInterface() = default;
    virtual void willShowStoreProductViewController(const std::string& text) = 0;
    virtual void dismissedStoreProductViewController(const std::string& text) = 0;
};

class IMoreGameInterface {
public:
    virtual ~IMoreGameInterface() = default;
    virtual void OnMoreGameDownloadImagesFinished(const std::string& text) = 0;
    virtual void OnMoreGameDidAppear(const std::string& text) = 0;
    virtual void OnMoreGameDidDisappear(const std::string& text) = 0;
};

class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;
    virtual void OnAdsLoaded(const std::string& text) = 0;
    virtual void OnAdsFailed(const std::string& text) = 0;
    virtual void OnAdsCollapsed(const std::string& text) = 0;
    virtual void OnAdsExpanded(const std::string& text) = 0;
    virtual void OnAdsClicked(const std::string& text) = 0;
    virtual void OnRewarded(const std::string& text) = 0;
};

}  // namespace pavolia
