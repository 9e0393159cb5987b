/*
 * Opens pop-ups on a bare canvas, taps their buttons and checks the order and timing of what they
 * report. Most of them pass through a wait, an opening, a shown state and a closing, and the
 * RunFor calls place each check just before or just after one of these changes. The listeners
 * write to steps or to local variables, which shows both that a callback came and that it came
 * once. BlockLayer, Loading, UnlockManager and the controllers' instance pointers are static state
 * that the tests read to see what a pop-up has left behind.
 */
#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "pages_fixture.h"
#include "ui/pages/base_view.h"
#include "ui/pages/game_page_manager.h"
#include "ui/popups/block_layer.h"
#include "ui/popups/check_list_pop_up.h"
#include "ui/popups/confirm_pop_up_controller.h"
#include "ui/popups/game_tip_pop_up_controller.h"
#include "ui/popups/rate_us_pop_up.h"

namespace pavolia {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Optional;

// Gives the checklist tests a page whose step flags and checklist can be set from the layout text.
// The empty overrides keep it from doing anything of its own.
class ChecklistPage : public GamePageManager {
public:
    void Init() override {}
    void OnLoadingRemoved() override {}
};
PAVOLIA_COMPONENT(ChecklistPage);

class PopUpTest : public PagesTest {
protected:
    // The listeners are added after Show has returned, which is early enough because the pop-up
    // reports its start later, while frames run.
    Ref<RateUsPopUp> ShowLoggedPopUp() {
        const auto popUp = BasePopUp::Show<RateUsPopUp>(kRateUsPopUp);
        popUp->onStartEvent.Add(canvas, [this] { steps.push_back("start"); });
        popUp->onShowEvent.Add(canvas, [this] { steps.push_back("show"); });
        popUp->onCloseEvent.Add(canvas, [this] { steps.push_back("close"); });
        return popUp;
    }

    Ref<SceneObject> canvas = BuildCanvas();
    std::vector<std::string> steps;
};

TEST_F(PopUpTest, WaitsForItsViewOpensAndClosesOnce) {
    const auto view = SceneObject::Create("View")->AddComponent<BaseView>();
    const auto popUp = ShowLoggedPopUp();
    // Must be set before the first frame runs, or the pop-up would start without waiting.
    popUp->checkViewLoaded = view;
    RunFor(3);
    EXPECT_TRUE(steps.empty());
    EXPECT_FLOAT_EQ(popUp->mask->color.a, 0.5f);

    view->StartPreLoad();
    RunFor(0.4f);
    EXPECT_FALSE(popUp->btnClose->raycastTarget);
    RunFor(0.5f);
    EXPECT_TRUE(popUp->btnClose->raycastTarget);

    popUp->Close();
    // The second Close must change nothing: one "close" is expected below, and one block layer
    // until the pop-up is gone.
    popUp->Close();
    EXPECT_EQ(BlockLayer::blocks().size(), 1u);
    RunFor(1.6f);
    EXPECT_THAT(steps, ElementsAre("start", "show", "close"));
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(BlockLayer::blocks().empty());
}

TEST_F(PopUpTest, ClosedWhileOpeningItNeverShows) {
    const auto popUp = ShowLoggedPopUp();
    // Still within the opening, so "start" has been reported and "show" has not.
    RunFor(0.7f);
    popUp->Close();
    RunFor(2);
    EXPECT_THAT(steps, ElementsAre("start", "close"));
}

TEST_F(PopUpTest, BlockLayersAreAStackThatForgetsTheDead) {
    Instantiate("Hud/HomeButton", canvas)->SetAnchoredPosition({100, -100});
    for (int i = 0; i < 3; ++i) BlockLayer::Show(kBlockLayer);
    // A copy, so the indices stay valid while the stack itself shrinks.
    const auto layers = BlockLayer::blocks();
    layers[2]->Object()->DestroyNow();
    // The top layer is already dead, so this must skip it and take layers[1]. A layer leaves the
    // stack at once but goes on blocking taps for the given 0.5 s, which is why the first tap on
    // the button does nothing and the one after 0.6 s loads.
    BlockLayer::Remove(0.5f);
    EXPECT_EQ(BlockLayer::blocks(), std::vector{layers[0]});
    BlockLayer::Remove();
    BlockLayer::Remove();
    Tap("HomeButton");
    EXPECT_FALSE(Loading::current);

    RunFor(0.6f);
    Tap("HomeButton");
    EXPECT_TRUE(Loading::current);
}

TEST_F(PopUpTest, TheAlertGivesItsFirstAnswerOnceItHasClosed) {
    std::vector<bool> answers;
    ConfirmPopUpController::CreateAlert()->Show("", canvas, [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(ConfirmPopUpController::instance->txtInfo->text, "Go back to the map?");
    RunFor(1.3f);
    Tap("Yes");
    // Comes while the pop-up is closing on "Yes", so it must not add a second answer or replace
    // the first.
    Tap("No");
    RunFor(1);
    EXPECT_TRUE(answers.empty());
    RunFor(0.5f);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(ConfirmPopUpController::instance);
}

TEST_F(PopUpTest, TheTipGrowsInAfterAFifthOfASecondAndCallsBackOnce) {
    GameTipPopUpController::CreateAlert()->Show("Rub harder", canvas, [this] { steps.push_back("closed"); });
    // Its body grows from 0.2 s after it is asked for, over 0.3 s.
    const Ref<SceneObject> body = GameTipPopUpController::instance->container;
    RunFor(0.15f);
    // Checked at 0.15, 0.25 and 0.55 s: before the growth starts, during it, and just after its
    // end at 0.5 s.
    EXPECT_EQ(body->LocalScale().x, 0);
    RunFor(0.1f);
    EXPECT_GT(body->LocalScale().x, 0);
    RunFor(0.3f);
    EXPECT_EQ(body->LocalScale().x, 1);
    Tap("Ok");
    Tap("Ok");
    RunFor(0.5f);
    EXPECT_THAT(steps, ElementsAre("closed"));
    EXPECT_FALSE(GameTipPopUpController::instance);
}

TEST_F(PopUpTest, MessagePopUpsDrawAboveThePagesBurstsOfStars) {
    const auto stars = Instantiate("Hud/Sparkles", canvas)->GetComponent<ParticleSystem>();
    const Ref<SceneObject> popUps[] = {ShowLoggedPopUp()->Object(), ConfirmPopUpController::CreateAlert()->Object(),
                                       GameTipPopUpController::CreateAlert()->Object()};
    for (const auto& popUp : popUps) {
        EXPECT_GT(Canvas::Of(*popUp->FindChild("Container/Message"))->DrawRank(), stars->DrawRank()) << popUp->name;
    }
}

TEST_F(PopUpTest, TheRateFollowUpResetsTheCountOrRates) {
    UnlockManager& progress = UnlockManager::instance();
    // "No" goes first: it puts the count back to 0, so the next save makes it 1 again, and it
    // needs GetRateused to be still false, which "Yes" changes.
    for (const bool yes : {false, true}) {
        progress.SaveLvCompleteCount();
        const auto popUp = BasePopUp::Show<RateUsPopUp>(kRateUsPopUp);
        RunFor(1.5f);
        Tap("NotNow");
        popUp->OnClickWhy();
        RunFor(3);
        // NotNow and the direct call to OnClickWhy together must leave a single follow-up, with
        // the first pop-up gone.
        EXPECT_EQ(canvas->ChildCount(), 1);
        Tap(yes ? "Yes" : "No");
        RunFor(1.5f);
        EXPECT_EQ(progress.GetRateused(), yes);
        EXPECT_EQ(progress.GetLvCompleteCount(), yes ? 1 : 0);
    }
}

TEST_F(PopUpTest, TheChecklistShowsThePagesStepsAndTicksTheMarkedOnesInTurn) {
    Build(R"([{name: Page, components: {ChecklistPage: {STEP_1: true, STEP_3: true, STEP_4: true, checklist: [
        {picture: UI/star, words: One}, {picture: UI/tick, words: Two}, {picture: UI/hand, words: Three}]}}}])");
    const auto popUp = BasePopUp::Show<CheckListPopup>(kChecklistPopup, canvas);
    const Ref<Image> ticks[] = {popUp->step1, popUp->step2, popUp->step3, popUp->step4, popUp->step5};
    std::optional<float> shown;
    std::array<std::optional<float>, std::size(ticks)> ticked;
    popUp->onShowEvent.Add(canvas, [&] { shown = 0; });
    for (int frame = 0; frame < 3 / frameTime; ++frame) {
        Step();
        // Time counts from the frame in which the pop-up reports that it is shown.
        if (!shown) continue;
        *shown += frameTime;
        for (std::size_t i = 0; i < ticked.size(); ++i) {
            if (!ticked[i] && ticks[i]->Object()->LocalScale().x > 0) ticked[i] = *shown;
        }
    }
    ASSERT_TRUE(shown);
    ASSERT_TRUE(ticked[0]);
    std::vector<std::optional<float>> after;
    // Times are taken relative to the first tick, so the delay before it does not matter. Steps 1,
    // 3 and 4 give 0, 0.15 and 0.30 s: the unmarked step 2 uses up no turn.
    for (const auto& time : ticked) after.push_back(time ? std::optional(*time - *ticked[0]) : std::nullopt);
    // A pencil stroke after the one before.
    const float frame = frameTime + 0.001f;
    EXPECT_THAT(after, ElementsAre(Optional(0.0f), std::nullopt, Optional(FloatNear(0.15f, frame)),
                                   Optional(FloatNear(0.30f, frame)), std::nullopt));
    EXPECT_EQ(popUp->step3->Object()->LocalScale().x, 1);

    EXPECT_TRUE(popUp->bg->sprite);
    EXPECT_EQ(Find("Line3")->GetComponentInChildren<Text>()->text, "Three");
    EXPECT_EQ(Find("Line3")->FindChild("Picture")->GetComponent<Image>()->sprite->name, "hand");
    EXPECT_FALSE(Find("Line4")->IsActive());
}

TEST_F(PopUpTest, ThePopUpGrowsOutOfItsButtonAndShrinksBackIntoItEachTimeWithItsSounds) {
    Build("[{name: Page, components: {ChecklistPage: {checklist: [{picture: UI/star, words: One}]}}}]");
    const auto button = Build("[{name: Button, position: [3, 2]}]");
    // Compares x and y only, so a difference in depth does not count.
    const auto near = [](Vec3 a, Vec3 b, float within) { return glm::distance(Vec2(a), Vec2(b)) < within; };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const auto popUp = BasePopUp::Show<CheckListPopup>(kChecklistPopup, button);
        bool shown = false;
        popUp->onShowEvent.Add(canvas, [&] { shown = true; });
        Step();
        const Ref<SceneObject> body = popUp->container;
        // Read before the opening sound, because from then on the body is moved to the button and
        // back.
        const Vec3 rest = body->Position();
        const float way = glm::distance(Vec2(rest), Vec2(button->Position()));
        // The tolerance below is a share of this distance; with the button at the resting place
        // the checks would prove nothing.
        ASSERT_GT(way, 1);
        EXPECT_EQ(Sounding(kPopUpOpenSound), 0);

        // It opens with its sound, from where its button is, and takes 0.8 s to stand at full size in its place.
        ASSERT_TRUE(RunUntil([&] { return Sounding(kPopUpOpenSound) > 0; }, 3));
        EXPECT_TRUE(near(body->Position(), button->Position(), 0.15f * way));
        EXPECT_LT(body->LocalScale().x, 0.15f);
        RunFor(0.7f);
        EXPECT_FALSE(shown);
        // Not shown at 0.7 s but shown by 0.9 s, which brackets the 0.8 s.
        ASSERT_TRUE(RunUntil([&] { return shown; }, 0.2f));
        EXPECT_TRUE(near(body->Position(), rest, 0.01f));
        EXPECT_EQ(body->LocalScale().x, 1);
        RunFor(1);

        // Half a second after it is closed, it sounds and shrinks into its button over 0.6 s.
        popUp->Close();
        RunFor(0.45f);
        EXPECT_EQ(Sounding(kPopUpCloseSound), 0);
        ASSERT_TRUE(RunUntil([&] { return Sounding(kPopUpCloseSound) > 0; }, 0.2f));
        RunFor(0.6f);
        EXPECT_TRUE(near(body->Position(), button->Position(), 0.01f));
        EXPECT_LT(body->LocalScale().x, 0.01f);
        ASSERT_TRUE(RunUntil([&] { return !popUp; }, 1));
        // Lets the sounds die away, since the next round expects to count none at its start.
        RunFor(2);
    }
}

TEST_F(PopUpTest, TheMapButtonAsksBeforeItLeaves) {
    Instantiate("Hud/MapButton", canvas);
    // "No" goes first, as "Yes" leaves a Loading under way that would spoil the other check.
    for (const bool yes : {false, true}) {
        Tap("MapButton");
        Tap("MapButton");
        EXPECT_EQ(canvas->GetComponentsInChildren<ConfirmPopUpController>().size(), 1u);
        RunFor(1.3f);
        Tap(yes ? "Yes" : "No");
        RunFor(1.4f);
        EXPECT_EQ(Loading::current ? Loading::current->nextScene : "", yes ? "MapPage" : "");
    }
}

}  // namespace
}  // namespace pavolia
