/*
 * Works through a design popup one step for each call: paint, tint, pattern, stickers, and at last
 * the close button. PlayDesignPopup finds the open popup and looks up how far it has come; a
 * Designer made for that one call carries out the step. The progress has to live outside the
 * Designer, in Global, as moves are separate calls and can be broken off.
 */
#include "design_popups.h"

#include "engine/physics/collider_2d.h"
#include "engine/system/global.h"
#include "levels/design/design_popup.h"
#include "moves.h"

namespace pavolia::playtest {
namespace {

/// One visit to a popup. A design is never wrong, so a step that is broken off is not made again.
class Designer {
public:
    Designer(Player& player, Ref<DesignPopup> popup) : player_(player), popup_(popup) {}

    void Make(int step) {
        static constexpr std::array kSteps{&Designer::LookAround,    &Designer::Paint,      &Designer::ThinkOfClearing,
                                           &Designer::Tint,          &Designer::AddPattern, &Designer::AddStickers,
                                           &Designer::RemoveSticker, &Designer::PaintAgain};
        // Steps 0 to 7 come from the table; from 8 on, each call tries to close the popup, until
        // it is gone.
        step < std::ssize(kSteps) ? std::invoke(kSteps[step], this) : Finish();
    }

private:
    void LookAround() {
        player_.Idle(1.2f);
        player_.Reach("design open");
    }

    void Paint() {
        Choose("PensTab", popup_->pencilIcons);
        DrawWave(0.75f);
        player_.Reach("design painted");
    }

    /// The question is answered like any other that is in the way.
    void ThinkOfClearing() { player_.Tap(ButtonFor(popup_->Object(), "ClearAll")); }

    void Tint() {
        Choose("ColorsTab", popup_->colorIcons);
        player_.Reach("design tinted");
    }

    void AddPattern() {
        Choose("PatternsTab", popup_->patternIcons);
        player_.Reach("design patterned");
    }

    void AddStickers() {
        for (const float across : {0.25f, 0.55f, 0.85f}) {
            Choose("StickersTab", popup_->stickerIcons);
            CarryNewestSticker(OnDesign({across, 0.42f}));
            player_.Release();
        }
        player_.Reach("design with stickers");
    }

    void RemoveSticker() {
        // 1.12 is past the right edge, by 0.12 of the design's width, so the sticker is let go
        // outside the design.
        CarryNewestSticker(OnDesign({1.12f, 0.5f}));
        player_.Reach("sticker held aside");
        player_.Release();
        player_.Idle(1);
    }

    void PaintAgain() {
        Choose("PensTab", popup_->pencilIcons);
        DrawWave(0.18f);
        player_.Reach("design finished");
    }

    void Finish() {
        if (!player_.Tap(ButtonFor(popup_->Object(), "Close"))) return;
        player_.Idle(2);
        // The reference turns false once the popup is gone. If it is still there, the next move
        // tries again.
        if (!popup_) player_.Reach("design handed back");
    }

    /// Opens a panel, may scroll it, and taps one of the icons that show.
    void Choose(const std::string& tab, Ref<SceneObject> panel) {
        if (!panel->IsActive() && player_.Tap(popup_->Object()->FindDescendant(tab))) player_.Idle(1.2f);
        // Half of the time, by the seed, the row is dragged to the left first, so that later icons
        // get their turn.
        if (player_.Pick(2) == 0) {
            const float y = popup_->secondContent->Position().y;
            player_.Press({2.5f, y});
            player_.SlideTo({-2.5f, y});
            player_.Release();
            player_.Idle(1.5f);
        }
        // A copy, so that shuffling does not touch the order of the panel's children. The first
        // touchable icon in it is then a random one of those that show.
        std::vector<Ref<SceneObject>> icons = panel->Children();
        player_.Shuffle(icons);
        const auto icon = std::ranges::find_if(icons, Player::CanTouch);
        if (icon != icons.end() && player_.Tap(*icon)) player_.Idle(0.6f);
    }

    /// It runs off the right edge.
    void DrawWave(float height) {
        constexpr int kSegments = 30;
        // Across, the line goes from 0.1 to 1.1 of the width. At a height of 0.75 it swings
        // between 0.66 and 0.84.
        const auto along = [&](float t) { return OnDesign({0.1f + t, height + 0.09f * std::sin(14 * t)}); };
        player_.Press(along(0));
        for (int i = 1; i <= kSegments; ++i) player_.SlideTo(along(static_cast<float>(i) / kSegments));
        player_.Release();
    }

    // Leaves the finger down at `to`, so that the caller can look at the held sticker before it
    // releases it. Does nothing if there is no sticker yet.
    void CarryNewestSticker(Vec2 to) {
        if (popup_->stickerContainer->ChildCount() == 0) return;
        player_.Press(popup_->stickerContainer->Children().back()->Position());
        player_.SlideTo(to);
        player_.Idle(0.3f);
    }

    /// From fractions of the design's width and height.
    Vec2 OnDesign(Vec2 fractions) const {
        const Rect bounds = popup_->area->Bounds();
        // {0.5, 0.5} is the centre. On a design 8 units wide, 0.25 across lies 2 units left of it;
        // fractions below 0 or above 1 lie outside.
        return bounds.Center() + (fractions - 0.5f) * bounds.Size();
    }

    Player& player_;
    Ref<DesignPopup> popup_;
};

struct Progress {
    Ref<DesignPopup> popup;
    int step = 0;
};

}  // namespace

bool PlayDesignPopup(Player& player) {
    const auto popup = SceneObject::FindComponent<DesignPopup>();
    if (!popup) return false;
    player.Expect(popup->Object()->name + " to be designed in and closed");
    // Still counts as a move while the popup is covered or cannot be touched yet, but uses up no
    // step.
    if (!Player::CanTouch(ButtonFor(popup->Object(), "Close"))) return true;

    Progress& progress = Global<Progress>();
    if (progress.popup != popup) progress = {popup};
    // The step is counted before it is made, so one that is broken off by an exception is passed
    // over and not repeated.
    Designer(player, popup).Make(progress.step++);
    return true;
}

}  // namespace pavolia::playtest
