/*
 * Plays three ad networks in-process. Each load is written down and answered at once, as the
 * `fails` switch says at that moment. Events go to the game through `Raise`, which runs the
 * handler on a background thread while the caller waits for it. A full-screen ad is a panel, and
 * the events that end it are raised when that panel closes. A loaded full-screen ad is used up by
 * showing it, so the game has to load again before the next show.
 */
#include "platform/simulated/simulated_networks.h"

#include "engine/system/background.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"
#include "platform/simulated/simulated_panel.h"

namespace pavolia {
namespace {

// The reason given with a failed load by the main and the cross-promotion network; the video
// network reports a plain false instead.
constexpr const char* kNoFill = "NoAdFound";

/// Raises an event on another thread and waits for it, so that a stepped run hears of it in the same frame every time;
/// in the window no longer than for a picture. A handler that takes longer is given up, and its answer is no.
template <class Handler, class... Args>
auto Raise(const Handler& event, const Args&... args) {
    using Answer = std::invoke_result_t<const Handler&, const Args&...>;
    // The thread gets copies: it may go on after the wait for it has ended.
    auto raising = InBackground(
        [event, args...] {
            // A handler without a result yields true, so that the background task has a value to
            // deliver in both cases.
            if constexpr (std::is_void_v<Answer>) {
                event(args...);
                return true;
            } else {
                return event(args...);
            }
        },
        Urgency::Urgent);
    // Taken once, so that the wait and the check after it measure against the same deadline.
    const auto until = MainThread::PatientUntil();
    if (!raising.IsInBy(until)) {
        // The wait ended although the deadline is still ahead, so the message must not blame the
        // clock.
        if (std::chrono::steady_clock::now() < until) {
            LogError("{}", TookTooLong("An ad network's event"));
        } else {
            LogError("An ad network's event was given up: the game waits no longer than {} s for it",
                     MainThread::kPatience.count());
        }
    }
    // Without a result in time the caller gets a default value, which is false for a bool.
    if constexpr (!std::is_void_v<Answer>) return raising.Take().value_or(Answer{});
}

// All full-screen ads share one template and differ only in their text. If it is missing,
// `onClosed` runs inside this call, so events that must come first have to be raised before it.
void ShowFullScreen(const std::string& text, std::function<void()> onClosed) {
    SimulatedPanel::Show("FullScreenAd", text, std::move(onClosed));
}

// What banners and full-screen ads have in common: a unit id and whether a load has succeeded.
template <class Interface>
class SimulatedAd : public Interface {
public:
    // The network is held by reference and must outlive the ad.
    SimulatedAd(SimulatedMainNetwork& network, std::string unitId) : network_(network), unitId_(std::move(unitId)) {}

    void Load(const AdRequest& request) override {
        network_.loads.push_back(unitId_);
        network_.lastRequest = request;
        // Set before the event, so that a handler already finds the ad ready to show. A failed
        // reload also drops an ad that was loaded earlier.
        loaded_ = !network_.fails;
        if (loaded_) {
            // `events` belongs to a base class that depends on the template argument, so it is
            // found only through `this->`.
            Raise(this->events.loaded);
        } else {
            Raise(this->events.failedToLoad, kNoFill);
        }
    }

    void Destroy() override { loaded_ = false; }

protected:
    bool loaded_ = false;

private:
    SimulatedMainNetwork& network_;
    std::string unitId_;
};

// Unlike a full-screen ad, a banner stays loaded when it is shown, so it can be hidden and shown
// again after one load.
class SimulatedBanner : public SimulatedAd<BannerView> {
public:
    using SimulatedAd::SimulatedAd;

    void Show() override {
        if (loaded_ && !panel_) panel_ = SimulatedPanel::Show("Banner", "Banner ad");
    }

    void Hide() override {
        // `panel_` is emptied first, so that a second Hide does nothing and a later Show puts up a
        // new panel.
        if (const auto panel = std::exchange(panel_, {})) panel->Close();
    }

    void Destroy() override {
        // The panel survives scene loads, so it has to be closed here or it would stay on the
        // screen.
        Hide();
        SimulatedAd::Destroy();
    }

private:
    Ref<SimulatedPanel> panel_;
};

class SimulatedFullScreenAd : public SimulatedAd<MainAd> {
public:
    enum class Kind { Interstitial, Rewarded };

    SimulatedFullScreenAd(SimulatedMainNetwork& network, std::string unitId, Kind kind)
        : SimulatedAd(network, std::move(unitId)), rewarded_(kind == Kind::Rewarded) {}

    void Show() override {
        // One load is good for one show: the flag is cleared here, and a second Show without a new
        // Load raises `failedToShow`.
        if (!std::exchange(loaded_, false)) {
            Raise(events.failedToShow, "The ad is not loaded");
            return;
        }
        Raise(events.opening);
        // The callback works on copies, so the ad object may be gone by the time the panel closes.
        ShowFullScreen(rewarded_ ? "Rewarded ad" : "Interstitial ad", [events = events, rewarded = rewarded_] {
            // The reward comes before `closed`, so a handler of `closed` can already know whether
            // it was earned.
            if (rewarded) Raise(events.rewardEarned, "star", 1.0);
            Raise(events.closed);
        });
    }

private:
    bool rewarded_;
};

}  // namespace

void SimulatedMainNetwork::Initialize(AdCallback<> completed) {
    Raise(completed);
}

// The placeholder keeps its own size and place at the top, clear of the subtitles and the HUD's buttons.
std::shared_ptr<BannerView> SimulatedMainNetwork::CreateBanner(const std::string& unitId, BannerView::Size,
                                                               BannerView::Position position) {
    bannerPosition = position;
    return std::make_shared<SimulatedBanner>(*this, unitId);
}

std::shared_ptr<MainAd> SimulatedMainNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<SimulatedFullScreenAd>(*this, unitId, SimulatedFullScreenAd::Kind::Interstitial);
}

std::shared_ptr<MainAd> SimulatedMainNetwork::CreateRewarded(const std::string& unitId) {
    return std::make_shared<SimulatedFullScreenAd>(*this, unitId, SimulatedFullScreenAd::Kind::Rewarded);
}

void SimulatedVideoNetwork::Init(const std::string& /*appId*/) {
    Raise(events.initialized);
}

void SimulatedVideoNetwork::LoadAd(const std::string& placement) {
    loads.push_back(placement);
    // A placement that is still loaded gets no second event, though the request is in `loads` by
    // now.
    if (IsAdvertAvailable(placement)) return;
    if (!fails) loaded_.insert(placement);
    // A failure comes through the same event, with false as its second argument.
    Raise(events.adPlayable, placement, !fails);
}

void SimulatedVideoNetwork::PlayAd(const std::string& placement, const PlayOptions& options) {
    lastOptions = options;
    // Erasing checks and uses up the load in one step. For a placement that is not loaded nothing
    // is shown and no event is raised.
    if (loaded_.erase(placement) == 0) return;
    Raise(events.adStarted, placement);
    // `completesViews` is read when the panel closes, so it can still be changed while the video
    // is up.
    ShowFullScreen("Video ad", [this, placement] { Raise(events.adFinished, placement, completesViews); });
}

void SimulatedCrossPromoNetwork::Start(const std::string& /*appId*/, const std::string& /*appSignature*/) {
    // Reports success even when `fails` is set, which acts on loads alone.
    Raise(events.didInitialize, true);
}

void SimulatedCrossPromoNetwork::CacheInterstitial(const std::string& location) {
    loads.push_back(location);
    if (fails) {
        Raise(events.didFailToLoadInterstitial, location, kNoFill);
    } else {
        cached_.insert(location);
        Raise(events.didCacheInterstitial, location);
    }
}

void SimulatedCrossPromoNetwork::ShowInterstitial(const std::string& location) {
    // The game is asked only about a cached ad. If it declines, or answers too late, the ad stays
    // cached for another try.
    if (!cached_.contains(location) || !Raise(events.shouldDisplayInterstitial, location)) return;
    cached_.erase(location);
    ShowFullScreen("Cross-promotion ad", [this, location] {
        Raise(events.didCloseInterstitial, location);
        Raise(events.didDismissInterstitial, location);
        // Caching again comes after both closing events, and adds another entry to `loads`.
        if (autoCache_) CacheInterstitial(location);
    });
}

}  // namespace pavolia
