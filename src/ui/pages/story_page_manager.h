// The opening story: four animated pages that follow each other by the clock, each with its voice timeline.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "ui/pages/game_page_manager.h"

namespace pavolia {

class Armature;
class BottomText;
class Material;
class Text;

class StoryPageManager : public GamePageManager {
public:
    static void Describe(Type<StoryPageManager>& type);

    void Init() override;
    void PreLoadComplete() override;
    void OnLoadingRemoved() override { StartRoutine(ShowPage1()); }
    void OnDeactivate() override;

    /// Pages count from 1.
    void StartPageVoice(int page);
    void ShowSkip();
    void HideSkipAndText();
    void OnClickSkip();
    void Skip();
    /// Each goes on to the next, and does nothing once its page has been reached.
    Routine ShowPage1();
    Routine ShowPage2();
    Routine ShowPage3();
    Routine ShowPage4();

    /// At scale 0 until their turn. The figures below a page start with it.
    Ref<Armature> page1;
    Ref<Armature> page2;
    Ref<Armature> page3;
    Ref<Armature> page4;
    MaterialField page1Mat1;
    MaterialField page1Mat2;
    MaterialField page2Mat;
    MaterialField page3Mat;
    MaterialField page4Mat;
    Ref<Image> btnSkip;
    std::vector<Shared<TextAsset>> storyCsv;
    /// The title over the first page.
    Ref<RawImage> txtTop;
    Ref<SceneObject> melody;
    Ref<SceneObject> pearl;
    Ref<SceneObject> gameView;
    Ref<Text> txtInfo;
    Ref<SceneObject> bubble;
    Ref<BottomText> bottomText;
    int debugStep = 1;

private:
    Routine TurnPage(int number, Ref<Armature> from, Ref<Armature> to, Shared<Material> material);
    /// Gives the material its own texture back, and lets go of the picture that it showed.
    void GiveBack(const Shared<Material>& material);

    /// The materials are shared assets, so they get their own textures back.
    std::vector<std::pair<Shared<Material>, Shared<Texture>>> ownTextures_;
    /// The material of the page that shows a picture read by `TurnPage`.
    Shared<Material> turnedTo_;
    int m_Step = 1;
};

}  // namespace pavolia
