/*
 * Checks objects as a tree: cloning, searching, moving between parents and reporting moves, along
 * with shared resources. Part carries one field for each way a clone may treat its data, and it
 * counts moves. The Objects fixture supplies the scene that objects are created in, while prefabs
 * hold objects that stay outside searches and do not run.
 */
#include "engine/base/Event.h"
#include "engine/base/Workers.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

// Not a component itself, so a search for it must find components by another of their bases.
struct Named {
    virtual ~Named() = default;
    std::string label;
};

/// `Component` is deliberately not its first base.
struct Part final : Named, Component {
    // Cloning needs this consent: Unique, which lacks it, makes Clone throw.
    static constexpr bool Cloneable = true;
    std::vector<Ref<Component>> links;
    Ref<Object> object;
    // Clones share the pointed-to value instead of copying it.
    std::shared_ptr<int> asset;
    Event<> Clicked;
    // Starts afresh in a clone: 7 in the original becomes 0.
    Transient<int> scratch;
    int moves = 0;

    void OnMoved() override { ++moves; }
};

struct Objects : testing::Test {
    Scene scene;
};

TEST_F(Objects, CloningRedirectsInnerReferencesAndKeepsOuterOnes) {
    Part& outside = Object::Create("outside").Add<Part>();
    const Prefab prefab("model");
    Part& top = prefab.Root().Add<Part>();
    Part& inner = prefab.Root().AddChild("inner", {1, 2, 3}).Add<Part>();
    // Covers a reference down the tree, one out of it and one to the component itself. The first
    // and last must point into the copy, the middle one must not change.
    top.links = {inner, outside, top};
    top.object = inner.Owner();
    top.asset = std::make_shared<int>();
    top.Clicked.Add([] {});
    *top.scratch = 7;

    Object& copy = prefab.Instantiate();
    Part& topCopy = *copy.Get<Part>();
    Part& innerCopy = *copy.Find("inner")->Get<Part>();
    EXPECT_EQ(topCopy.links, (std::vector<Ref<Component>>{innerCopy, outside, topCopy}));
    // Compares the address too: Component lies behind Named inside a Part, so a reference
    // redirected without adjusting the pointer would miss.
    EXPECT_EQ(topCopy.links[0].Get(), &innerCopy);
    EXPECT_EQ(topCopy.object->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(topCopy.object, &innerCopy.Owner());
    EXPECT_EQ(topCopy.asset, top.asset);
    EXPECT_TRUE(topCopy.Clicked.IsEmpty());
    EXPECT_EQ(*topCopy.scratch, 0);
    EXPECT_TRUE(innerCopy.IsRunning());
    EXPECT_FALSE(inner.IsRunning());
}

TEST_F(Objects, ARefusedCloneChangesNothing) {
    struct Unique : Component {};
    Object& object = Object::Create("a");
    // The obstacle sits in a child, so the whole tree must be checked before anything is created,
    // or the count would rise above 2.
    object.AddChild("b").Add<Unique>();
    EXPECT_THROW(object.Clone(), std::logic_error);
    EXPECT_EQ(Scene::ObjectCount(), 2);
}

TEST_F(Objects, SearchesHonourActivityAndSkipPrefabs) {
    const Prefab prefab("model");
    prefab.Root().Add<Part>();
    Object& root = Object::Create("root");
    Part& hidden = Object::CreateInactive("hidden", &root).Add<Part>();
    Part& shown = root.AddChild("shown").Add<Part>();
    Object& leaf = hidden.Owner().AddChild("leaf");

    // Neither the prefab's part nor the one on the inactive object may turn up.
    EXPECT_EQ(Scene::FindAll<Named>(), std::vector<Named*>{&shown});
    EXPECT_EQ(Scene::FindAll<Part>(Include::Inactive), (std::vector{&hidden, &shown}));
    EXPECT_EQ(root.GetInChildren<Part>(), &shown);
    EXPECT_EQ(leaf.GetInParents<Part>(), nullptr);
    EXPECT_EQ(leaf.GetInParents<Part>(Include::Inactive), &hidden);
    // A path leads through inactive objects, unlike the searches by type above.
    EXPECT_EQ(root.Find("hidden/leaf"), &leaf);
    shown.Owner().SetAsFirstSibling();
    EXPECT_EQ(hidden.Owner().SiblingIndex(), 1);
}

TEST_F(Objects, ReparentingKeepsTheChosenPose) {
    Object& parent = Object::Create("parent");
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    Object& child = parent.AddChild("child", {0, 0, 1});
    // The offset of 1 is doubled by the scale and turned from forward to right by the yaw: 10 + 2
    // = 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-5f);

    // Keeps the world pose by default, so with no parent the local values take over position,
    // scale and rotation.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {12, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.LocalScale(), Vec3(2)), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), Axis::Right), 1e-5f);

    child.SetParent(&parent, Keep::LocalPose);
    // The local position (12, 0, 0) is kept, doubled to 24, and the yaw turns right into backward,
    // hence z = -24.
    EXPECT_LT(Distance(child.Position(), {10, 0, -24}), 1e-4f);
    // A parent below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Objects, AMoveIsReportedOnceUntilThePoseIsRead) {
    Object& parent = Object::Create("parent");
    Part& part = parent.AddChild("child").Add<Part>();
    for (int reads = 1; reads <= 2; ++reads) {
        // The result is unused, but the read matters: it arms the next report. The two moves that
        // follow then count as one.
        part.Owner().Position();
        parent.SetPosition({reads, 0, 0});
        parent.SetPosition({reads, 1, 0});
        EXPECT_EQ(part.moves, reads);
    }
}

TEST_F(Objects, ResourcesAreSharedUntilReleased) {
    // The resource records the thread that made it, which tells a background load from a direct
    // one.
    Resources::Register<std::thread::id>("maker",
                                         [] { return std::make_shared<std::thread::id>(std::this_thread::get_id()); });
    auto held = Resources::LoadAsync<std::thread::id>("maker").Get();
    Workers::WaitUntilIdle();
    EXPECT_NE(*held, std::this_thread::get_id());
    // Nothing is released while held still refers to it.
    EXPECT_EQ(Resources::ReleaseUnused(), 0);
    EXPECT_EQ(Resources::Load<std::thread::id>("maker"), held);
    held.reset();
    EXPECT_EQ(Resources::ReleaseUnused(), 1);
    // After the release the maker runs again, this time on the calling thread.
    EXPECT_EQ(*Resources::Load<std::thread::id>("maker"), std::this_thread::get_id());
    // The name alone is not enough; the type must match as well.
    EXPECT_EQ(Resources::Load<int>("maker"), nullptr);
}

}  // namespace
}  // namespace Engine
