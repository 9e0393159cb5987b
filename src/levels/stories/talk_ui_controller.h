// Speech bubbles for two speakers, left and right, whose lines are pictures from the streaming folder.
#pragma once

#include <string>

#include "ui/pages/picture_replacer.h"

namespace pavolia {

class TalkUIController : public PictureReplacer {
public:
    enum class Person { None, Left, Right };

    /// The arguments of `ShowLeft` and `ShowRight` as the one value that a scene's listener can give.
    struct Line {
        static void Describe(Type<Line>& type);

        std::string infoUrl;
        std::string soundUrl;
        bool showIcon = false;
    };

    static void Describe(Type<TalkUIController>& type);

    void OnCreate() override;

    /// Hides everything at once.
    void Reset();
    void StopSound();
    /// A change of speaker pops the bubble up; a further line only changes the picture and the voice.
    void ShowLeft(const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
    void ShowRight(const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
    void ShowNextBtn();
    void Hide();
    void OnClickNext();

    /// The first child of a bubble has the image for the line. The right bubble is shown mirrored.
    Ref<SceneObject> leftBg;
    Ref<SceneObject> rightBg;
    /// Each goes with the bubble of the other side.
    Ref<SceneObject> leftTxt;
    Ref<SceneObject> rightTxt;
    Ref<SceneObject> leftIcon;
    Ref<SceneObject> rightIcon;
    Ref<SceneObject> btnNext;
    /// Raised once, by the Next button.
    Event<> onNext;

private:
    /// What is shown for one speaker.
    struct Side {
        Ref<SceneObject> bubble;
        Ref<SceneObject> text;
        Ref<SceneObject> icon;
        /// 1 on the left; -1 on the right, where everything is mirrored.
        float mirror;
    };

    Side SideOf(Person person) const;
    void ShowLeftLine(const Line& line) { Show(Person::Left, line.infoUrl, line.soundUrl, line.showIcon); }
    void ShowRightLine(const Line& line) { Show(Person::Right, line.infoUrl, line.soundUrl, line.showIcon); }
    void Show(Person person, const std::string& infoUrl, const std::string& soundUrl, bool showIcon);
    Routine Say(Side side, std::string infoUrl, bool showIcon);

    Person speaker_ = Person::None;
    std::string sound_;
    float nextScale_ = 1;
    RoutineHandle saying_;
};

}  // namespace pavolia
