/*
 * Drives small scenes written as YAML through frames and checks what their objects did and in what
 * order. The scene text reaches Probe through the names that its Describe registers, and Probe's
 * hooks write into one shared Diary, whose text is compared as a whole. Step and RunFor advance
 * the frames, so routines, first-frame hooks and put-off destruction show their effect after such
 * a call. Errors from scenes and routines are read back with TakeErrors.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/system/global.h"
#include "support/engine_test.h"

namespace pavolia {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Diary {
    std::string text;
};

std::string TakeDiary() {
    return std::exchange(Global<Diary>().text, "");
}

class Probe : public Component {
public:
    // Scene files, events and SendMessage look members up by these strings, so renaming one breaks
    // the YAML below although the C++ still compiles. Greet and GreetThenCount are not registered
    // and are started from C++.
    static void Describe(Type<Probe>& type) {
        type.Field("count", &Probe::count)
            .Field("friends", &Probe::friends)
            .Field("onPoke", &Probe::onPoke)
            .Method("Say", &Probe::Say)
            .Method("Add", &Probe::Add)
            .Method("Meet", &Probe::Meet)
            .Method("Count", &Probe::Count);
    }

    // A throw here fails the whole load: a scene with count: -1 reports "Probe: nothing to count"
    // and leaves no objects.
    void OnLoaded() override {
        if (count < 0) throw std::out_of_range("nothing to count");
    }
    void OnCreate() override { Say("create"); }
    void OnActivate() override { Say("on"); }
    void OnFirstFrame() override { Say("first"); }
    void OnDeactivate() override { Say("off"); }
    void OnTeardown() override { Say("gone"); }

    void Say(const std::string& word) { Global<Diary>().text += Object()->name + ":" + word + " "; }
    void Add(int amount) { count += amount; }
    void Meet(Ref<Probe> other) { friends.push_back(other); }
    // The increment is the loop's step and comes after the wait, so one second gives 2, and a wait
    // that is cut short adds nothing.
    Routine Count() {
        for (;; ++count) co_await Wait(0.5f);
    }
    // The frame in between lets a friend be destroyed before the call. Using the dead reference
    // then throws out of this routine into GreetThenCount, which skips its increment.
    Routine Greet() {
        co_await NextFrame();
        friends.at(0)->Say("hello");
    }
    Routine GreetThenCount() {
        co_await Greet();
        ++count;
    }

    int count = 0;
    std::vector<Ref<Probe>> friends;
    Event<int> onPoke;
};
PAVOLIA_COMPONENT(Probe);

using SceneTest = EngineTest;

// B is disabled, so it is created but not switched on, and at the end it has a "gone" without an
// "off". C is inactive and does not even get its "create" until it is activated.
TEST_F(SceneTest, HooksFollowTheLifeOfATree) {
    const auto a = Build(R"(
- name: A
  components: {Probe: {}}
  children:
    - {name: B, components: {Probe: {enabled: false}}}
    - {name: C, active: false, components: {Probe: {}}, children: [{name: D, children: [{name: E}]}]})");
    EXPECT_EQ(TakeDiary(), "A:create B:create A:on ");
    EXPECT_FALSE(SceneObject::Find("C"));
    Find("C")->SetActive(true);
    EXPECT_EQ(SceneObject::Find("/A/C"), Find("C"));
    EXPECT_TRUE(SceneObject::Find("E")) << "a name is looked for through the whole tree";
    Step(2);
    EXPECT_EQ(TakeDiary(), "C:create C:on A:first C:first ");
    // Destroy takes effect in the next frame, so the reference still holds until Step. Every "off"
    // in the tree then comes before the first "gone".
    a->Destroy();
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(TakeDiary(), "A:off C:off A:gone B:gone C:gone ");
}

TEST_F(SceneTest, AnchorsFollowTheParentAndANewParentKeepsTheWorldPose) {
    const auto panel = Build(R"(
- {name: Panel, size: [200, 100], scale: 2, children: [{name: Corner, anchor: [1, 1], position: [-10, 0]}]}
- {name: Turned, position: [5, 5], rotation: 90, scale: 4})");
    const auto corner = Find("Corner");
    // The anchor [1, 1] is half the panel's size from its middle: (100 - 10) * 2 = 180 across and
    // 50 * 2 = 100 up. At a width of 400 it is (200 - 10) * 2 = 380.
    EXPECT_EQ(corner->Position(), Vec3(180, 100, 0));
    panel->SetSize({400, 100});
    EXPECT_EQ(corner->Position(), Vec3(380, 100, 0));
    corner->SetParent(Find("Turned"));
    EXPECT_LT(glm::distance(corner->Position(), Vec3(380, 100, 0)), 1e-3f);
    EXPECT_EQ(corner->Rotation(), 0);
    EXPECT_EQ(corner->WorldScale(), Vec3(2));
}

TEST_F(SceneTest, RoutinesNestStopWithTheObjectAndSurviveADeadReference) {
    Build("[{name: A, components: {Probe: {friends: [B]}}}, {name: B, components: {Probe: {}}}]");
    const auto a = Get<Probe>("A");
    a->Object()->SendMessage("Count");
    // Disabling the component leaves its routine running, while deactivating the object below ends
    // it for good: activating it again does not bring the count back.
    a->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(a->count, 2);
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    a->Object()->SetActive(false);
    a->Object()->SetActive(true);
    RunFor(1);
    EXPECT_EQ(a->count, 2);

    a->StartRoutine(a->GreetThenCount());
    Step();
    EXPECT_EQ(a->count, 3);
    a->StartRoutine(a->GreetThenCount());
    Find("B")->DestroyNow();
    Step();
    EXPECT_EQ(a->count, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Probe on /A"), HasSubstr("had gone"))));
}

TEST_F(SceneTest, EventsRunAsTheyWereAndForgetTheDead) {
    Build(R"(
- name: A
  components:
    Probe: {onPoke: [{target: ., call: Add}, {target: ., call: Add, with: 100}]}
- {name: B, components: {Probe: {}}})");
    const auto a = Get<Probe>("A");
    const auto b = Get<Probe>("B");
    a->onPoke.Add(a, [&] { a->onPoke.Remove(b, &Probe::Add); });
    a->onPoke.Add(b, &Probe::Add);
    // The listeners add 1 and 100 to a, then the third removes b's, which still runs in this round
    // because the list is taken as it was. The next raise skips the disabled 100 and adds 2, so a
    // ends at 103 and b at 1.
    a->onPoke.Raise(1);
    a->onPoke.SetListenerEnabled(1, false);
    a->onPoke.Raise(2);
    EXPECT_EQ(a->count, 103);
    EXPECT_EQ(b->count, 1);

    a->onPoke.Add(b, [] { ADD_FAILURE(); });
    b->DestroyNow();
    a->onPoke.Raise(0);
    EXPECT_TRUE(a->Object()->SendMessage("Add", 7));
    EXPECT_FALSE(a->Object()->SendMessage("Add", "seven"));
    EXPECT_EQ(a->count, 110);
}

TEST_F(SceneTest, TemplatesNestAndCopiesPointAtThemselves) {
    AddFile("templates/Inner.yaml", "components: {Probe: {count: 1, onPoke: [{target: ., call: Add}]}}");
    AddFile("templates/Outer.yaml", "{components: {Probe: {friends: [Inner]}}, children: [{template: Inner}]}");
    const auto outer = Build(R"(
- template: Outer
  components: {Probe: {friends+: [/Stranger]}}
  overrides:
    Inner: {components: {Probe: {onPoke+: [{target: .., call: Meet, with: .}]}}}
- {name: Stranger, components: {Probe: {}}})");
    // References inside the copied tree must lead to the copy's own objects, while Stranger lies
    // outside it and stays the same. Raising 2 therefore gives the copied inner 1 + 2 = 3 and adds
    // it to the copied outer's friends, and the original keeps its two.
    const auto copy = outer->Copy()->GetComponent<Probe>();
    const auto inner = copy->Object()->Child(0)->GetComponent<Probe>();
    inner->onPoke.Raise(2);
    EXPECT_EQ(inner->count, 3);
    EXPECT_THAT(copy->friends, ElementsAre(inner, Get<Probe>("Stranger"), inner));
    EXPECT_EQ(outer->GetComponent<Probe>()->friends.size(), 2u);
}

TEST_F(SceneTest, ASceneReplacesAllButWhatIsKept) {
    AddFile("scenes.yaml", "[One, Two]");
    AddFile("scenes/One.yaml", "[{name: Old, children: [{name: Kept}]}]");
    AddFile("scenes/Two.yaml", "[{name: New}]");
    LoadScene("One");
    // Kept is a child of Old, so keeping it has to make it a root, or it would go with its parent.
    // It also owns the listener below, which must outlive the change of scene.
    Find("Kept")->KeepAcrossScenes();
    std::string noticed;
    Scenes::OnLoaded().Add(Find("Kept"), [&](const std::string& name, LoadMode) { noticed = name; });
    LoadScene("Two");
    EXPECT_THAT(SceneObject::Roots(), ElementsAre(Find("Kept"), Find("New")));
    EXPECT_EQ(noticed, "Two");
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(SceneTest, AWrongSceneEndsTheGameWithFileLineAndName) {
    AddFile("templates/Loop.yaml", "children:\n  - template: Loop");
    const std::pair<std::string, std::string> cases[] = {
        {"- {name: ]}", "Bad.yaml:2: "},
        {"- components: {Prob: {}}", "Bad.yaml:2: unknown component 'Prob'"},
        {"- components: {Probe: {cont: 1}}", "Bad.yaml:2: Probe has no field 'cont'"},
        {"- components: {Probe: {count: many}}", "Bad.yaml:2: expected a whole number, not 'many'"},
        {"- components: {Probe: {friends: [Nobody]}}", "Bad.yaml:2: no object 'Nobody'"},
        {"- components: {Probe: {friends: [Fine]}}", "Bad.yaml:2: 'Fine' has no Probe"},
        {"- components: {Probe: {onPoke: [{target: ., call: Sing}]}}", "method 'Sing'"},
        {"- components: {Probe: {count: -1}}", "Bad.yaml:2: Probe: nothing to count"},
        {"- components:\n    Animator:\n      state: fly", "Bad.yaml:4: there is no clip 'fly'"},
        {"- postion: [0, 0]", "Bad.yaml:2: unknown key 'postion'"},
        {"- template: Loop", "Loop.yaml:2: the template 'Loop' contains itself"},
        {"- &a {children: [*a]}", "never ends"},
    };
    for (const auto& [line, message] : cases) {
        Restart();
        AddFile("scenes/Bad.yaml", "- name: Fine\n" + line);
        LoadScene("Bad");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(Application::ExitStatus(), EXIT_FAILURE);
        EXPECT_TRUE(SceneObject::Roots().empty());
    }
}

}  // namespace
}  // namespace pavolia
