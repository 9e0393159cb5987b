/*
 * Takes pictures through the photo popup and the menu popup on a simulated phone, then inspects
 * the saved files and the alerts shown. A test opens a popup, taps its buttons, collects the
 * alerts and decodes whatever photos reached the phone's storage. The phone's switches for
 * permission, storage and sharing bring about the failures. Tests that hold for both popups run
 * once for each, told apart by the name of the album they save to.
 */
#include <filesystem>

#include "engine/assets/content.h"
#include "engine/canvas/text.h"
#include "engine/graphics/display.h"
#include "levels/popup_stage.h"
#include "levels/popups/menu_popup.h"
#include "platform/bridge/plugin_manager.h"
#include "ui/popups/photo_pop_up.h"

namespace pavolia {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kSaved = "Saved succesfully.";
constexpr const char* kSaveFailed = "Fail to save. This app does not have the access to your photos or videos.";

// Adds up the differences of the three colour channels and ignores alpha. The margin leaves room
// for JPEG loss: (0.03, 0.02, 0.97) is 0.08 away from pure blue and still matches.
MATCHER_P(LooksLike, color, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.1f;
}

const Color kBlue{0, 0, 1, 1};
const Color kRed{1, 0, 0, 1};

class PhotoTest : public PopupStage {
protected:
    PhotoTest() : PopupStage(Platform::Phone) {}

    Ref<SceneObject> OpenPhoto() {
        // The popup takes its picture as it opens; the wait covers both, so buttons can be tapped
        // on return.
        const auto popUp = Instantiate("PhotoPopUp", canvas);
        RunFor(1.5f);
        return popUp;
    }

    Ref<MenuPopup> OpenMenu() {
        const auto popUp = MenuPopup::ShowMenu("Popups/menu");
        AwaitOpening(popUp);
        return popUp;
    }

    /// Taps a button, and gives and dismisses the alerts that follow.
    std::vector<std::string> AlertsAfter(const std::string& button) {
        Tap(button);
        RunFor(1.5f);
        std::vector<std::string> texts;
        // Each alert is destroyed at once so that the next search finds the one after it; one that
        // lingered would be found again.
        while (const auto alert = SceneObject::Find("SimulatedAlert")) {
            texts.push_back(alert->FindChild("Label")->GetComponent<Text>()->text);
            alert->DestroyNow();
        }
        return texts;
    }

    std::vector<Bitmap> Album(const std::string& name) const {
        std::vector<Bitmap> photos;
        // Before anything is saved the folder may not exist, and iterating over a missing folder
        // would throw.
        if (!fs::is_directory(phone->storage)) return photos;
        for (const auto& file : fs::recursive_directory_iterator(phone->storage)) {
            if (file.path().parent_path().filename() != name) continue;
            const std::string bytes = ReadFile(file.path()).bytes;
            EXPECT_TRUE(bytes.starts_with("\xff\xd8")) << "not a JPEG";
            photos.push_back(Texture::Decode(bytes)->Pixels());
        }
        return photos;
    }
};

TEST_F(PhotoTest, TheWholeScreenGoesIntoTheAlbumWithTheLogoAndWithoutTheUI) {
    const auto hud = SceneObject::Create("Hud", canvas);
    hud->SetSize({200, 200});
    // A red square that would show in the photo if the UI were not kept out of it.
    hud->AddComponent<Image>()->color = kRed;
    OpenPhoto();
    EXPECT_FALSE(SceneObject::Find("PhotoLogo"));
    EXPECT_FALSE(SceneObject::Find("__temp"));
    EXPECT_THAT(AlertsAfter("Save"), ElementsAre(kSaved));

    const auto photos = Album("Pavolia2");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(Vec2(photos[0].Width(), photos[0].Height()), Vec2(768, 1024));
    EXPECT_THAT(photos[0].GetPixel(384, 512), LooksLike(kBlue));
    int logoPixels = 0;
    // Counts the reddish pixels along one row in the right half. The blue background has none, so
    // they belong to the logo.
    for (int x = 384; x < 768; ++x) logoPixels += photos[0].GetPixel(x, 70).r > 0.2f;
    EXPECT_GT(logoPixels, 100);
}

TEST_F(PhotoTest, ACameraZoneIsAllThatIsPhotographed) {
    // The zone runs from (-1, 3) to (3, 1), 4 units wide and 2 high, hence the ratio of 2 and a
    // photo of 400 by 200 at 100 pixels a unit. The red disc marks its top left corner, found at
    // (10, 190) because rows count from the bottom.
    Build(R"(
- name: Zone
  tag: CameraZone
  children: [{name: TopLeft, position: [-1, 3]}, {name: BottomRight, position: [3, 1]}]
- {name: Mark, position: [-1, 3], components: {SpriteRenderer: {sprite: UI/disc, color: "#ff0000"}}}
)");
    OpenPhoto();
    const Vec2 shown = Find("Photo")->Size();
    EXPECT_NEAR(shown.x / shown.y, 2, 0.01f);
    EXPECT_GT(Find("Frame")->Size().y, shown.y);
    AlertsAfter("Save");

    const auto photos = Album("Pavolia2");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(Vec2(photos[0].Width(), photos[0].Height()), Vec2(400, 200));
    EXPECT_THAT(photos[0].GetPixel(10, 190), LooksLike(kRed));
    EXPECT_THAT(photos[0].GetPixel(10, 10), LooksLike(kBlue));
}

TEST_F(PhotoTest, APopupDestroyedDuringTheShotGivesTheUIBack) {
    const float distance = canvas->GetComponent<Canvas>()->planeDistance;
    const auto popUp = Instantiate("PhotoPopUp", canvas);
    Step();
    // One frame in, the canvas has been moved away for the shot, so the popup is destroyed right
    // in the middle of it.
    ASSERT_GT(canvas->GetComponent<Canvas>()->planeDistance, distance);
    popUp->Destroy();
    Step(2);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->planeDistance, distance);
    EXPECT_FALSE(SceneObject::Find("PhotoLogo"));
}

TEST_F(PhotoTest, TheMenuCameraSavesThePictureAsItIsShown) {
    OpenMenu();
    const Bitmap screen = Display::ReadScreen();
    // The picture is 520 by 600, so half of that taken from its middle gives the corner where the
    // saved photo's pixel (0, 0) lies.
    const Vec2 corner = ScreenPoint("Picture") - Vec2(260, 300);
    EXPECT_THAT(AlertsAfter("Save"), ElementsAre(kSaved));

    const auto photos = Album("Frostabel");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(Vec2(photos[0].Width(), photos[0].Height()), Vec2(520, 600));
    for (const glm::ivec2 at : {glm::ivec2(20, 20), glm::ivec2(160, 85), glm::ivec2(260, 530)}) {
        const glm::ivec2 onScreen = glm::ivec2(glm::round(corner)) + at;
        EXPECT_THAT(photos[0].GetPixel(at.x, at.y), LooksLike(screen.GetPixel(onScreen.x, onScreen.y)));
    }
}

TEST_F(PhotoTest, OnlyTheMenusFullCloseStopsItsMusic) {
    auto popUp = OpenMenu();
    const std::string music = popUp->sound;
    EXPECT_TRUE(Plays(music));
    Tap("CloseButton");
    // The music stops with the tap itself, while the popup is still closing.
    EXPECT_FALSE(Plays(music));
    ASSERT_TRUE(RunUntil([&] { return !popUp; }));

    popUp = OpenMenu();
    // Closing by this route and then again straight away must leave the music playing, and must
    // not leave a block layer behind.
    popUp->OnClickClose();
    popUp->Close();
    RunFor(1);
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(Plays(music));
    EXPECT_FALSE(SceneObject::Find("BlockLayer2"));
}

/// Runs on both popups; the parameter is the album's name.
class EitherPhotoTest : public PhotoTest, public testing::WithParamInterface<std::string> {
protected:
    Ref<SceneObject> Open() { return GetParam() == "Pavolia2" ? OpenPhoto() : OpenMenu()->Object(); }
};

INSTANTIATE_TEST_SUITE_P(, EitherPhotoTest, testing::Values("Pavolia2", "Frostabel"));

TEST_P(EitherPhotoTest, ADeniedPermissionAndAFailedWriteShowTheFailure) {
    Open();
    phone->grantsPermissions = false;
    EXPECT_THAT(AlertsAfter("Save"), ElementsAre(kSaveFailed));
    EXPECT_THAT(Album(GetParam()), IsEmpty());

    phone->grantsPermissions = true;
    // The storage path now names an ordinary file, so no album folder can be made under it and the
    // write fails although permission is given.
    phone->storage = Application::DataDir() + "/a file";
    ASSERT_EQ(WriteFile(phone->storage, "in the way"), "");
    EXPECT_THAT(AlertsAfter("Save"), ElementsAre(kSaveFailed));
}

TEST_P(EitherPhotoTest, SharingTellsHowItWent) {
    Open();
    AlertsAfter("Save");
    for (const char* button : {"Share", "Post", "Mail"}) {
        EXPECT_THAT(AlertsAfter(button), ElementsAre("Successefully shared.")) << button;
    }
    EXPECT_TRUE(Logged(Application::DataDir() + "/screenshot.png"));
    phone->sharingWorks = false;
    EXPECT_THAT(AlertsAfter("Mail"), ElementsAre("Fail to share. Please check your setting."));
}

TEST_P(EitherPhotoTest, ALocalFileThatCannotBeWrittenIsNotShared) {
    // A folder that is not empty sits where the local picture should go, so that file cannot be
    // written. The album copy still succeeds, while sharing, which needs the local file, shows no
    // alert.
    fs::create_directories(Application::DataDir() + "/screenshot.png/in the way");
    Open();
    EXPECT_THAT(AlertsAfter("Save"), ElementsAre(kSaved));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("screenshot.png")));
    EXPECT_THAT(AlertsAfter("Share"), IsEmpty());
}

TEST_P(EitherPhotoTest, AnswersThatComeAfterThePopupHasGoneDoNothing) {
    const auto popUp = Open();
    AlertsAfter("Save");
    Tap("CloseButton");
    ASSERT_TRUE(RunUntil([&] { return !popUp; }));

    // Delivers the phone's answers by hand after the popup has gone. No alert may appear, and the
    // album must keep its single photo.
    const auto hub = PluginManager::Instance();
    hub->onPermissionGranted("");
    hub->onPermissionDenied("");
    hub->OnShareSuccessed("");
    RunFor(1);
    EXPECT_FALSE(SceneObject::Find("SimulatedAlert"));
    EXPECT_EQ(Album(GetParam()).size(), 1u);
}

}  // namespace
}  // namespace pavolia
