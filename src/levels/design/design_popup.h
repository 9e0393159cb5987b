// The popup in which the child paints on something, tints it, and gives it a pattern and stickers.
#pragma once

#include <array>

#include "engine/graphics/material.h"
#include "levels/design/design.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

class Collider2D;

/// It hands its design to the level whenever it closes, be it blank.
class DesignPopup : public BasePopUp {
public:
    /// Degrees to turn the background's hue by, and factors for its saturation and value.
    struct HSV {
        float h, s, v;
    };

    static void Describe(Type<DesignPopup>& type);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void Tick() override;

    /// Shows one of the four panels. With the pens the finger paints; with the others it moves stickers.
    void ShowSecondBar(Ref<SceneObject> bar);
    void ClearSecondBarContent();

    // `go` is the tapped icon. A name or a place that stands for no choice is a logged error.

    /// The name ends in "_1" to "_15", or in "_-1" for the rainbow.
    void ChangePenColor(Ref<SceneObject> go);
    /// The icons are in the order of the presets.
    void ChangeBgColor(Ref<SceneObject> go);
    void ChangeBgColor(int index);
    /// The name ends in "_" and the picture's number.
    void ChangePattern(Ref<SceneObject> go);
    /// The picture is that of the child "Icon".
    void AddSticker(Ref<SceneObject> go);
    /// Asks first.
    void ClearAll();

    Design CurrentDesign() const { return {background, pattern, painter, stickerContainer}; }

    /// What a press must reach to paint or to pick a sticker up: not a button, an alert or a blocking layer.
    Ref<SceneObject> desk;
    /// Covers what is designed.
    Ref<Collider2D> area;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> pattern;
    Ref<RenderTexturePainter> painter;
    Ref<SceneObject> stickerContainer;
    Ref<SceneObject> secondContent;
    Ref<SceneObject> pencilIcons, patternIcons, colorIcons, stickerIcons;
    /// Shows once how to paint, and is then destroyed.
    Ref<SceneObject> handTip;

protected:
    /// What differs from popup to popup.
    struct Values {
        /// A pattern's streaming picture is this, its number and ".png".
        const char* patternPrefix;
        /// The last preset, which a new or cleared design has.
        HSV blank;
        bool strokeEndsAtEdge;
    };

    explicit DesignPopup(Values values);

    virtual void HandBack(const Design& design) = 0;

    /// The background is given a copy of this, so that no tint outlasts the design.
    MaterialField backgroundMat;

private:
    static constexpr int kChoices = 15;
    static constexpr int kBlankPreset = kChoices - 1;
    static const std::array<Color, kChoices> penColors;

    bool ShowsPens() const;
    void Paint();
    void ShowHandTip();
    void Clear();

    Values values_;
    std::array<HSV, kChoices> _hsvs;
    bool pressedOnDesk_ = false;
    int stickersAdded_ = 0;
};

}  // namespace pavolia
