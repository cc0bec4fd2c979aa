/*
 * Checks the object pool through its shared instance: GetObject hands out a copy of a template,
 * PushObject switches it off and queues it, and a later GetObject for the same key takes it from
 * that queue. The key is the object's name without its "(Clone)" marks, and copies made by the
 * pool stand under a group object below a common root. The instance outlives a test, so the
 * fixture resets it on both sides, while the world and the template are new for each test. Several
 * tests also read the pool's queues and root directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "state/ObjectPool.h"

namespace {

// Every object of the world's trees with this name, active or not.
std::vector<engine::GameObject*> ObjectsNamed(engine::World& world, const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (const auto& root : world.roots())
        root->ForEachInTree([&](engine::GameObject& o) {
            if (o.name == name) found.push_back(&o);
        });
    return found;
}

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the first use: queues or a root left from another test
        // would refer to a world that is gone.
        ObjectPool::Instance().对象池初始化();
        spark_ = std::make_unique<engine::GameObject>("火花");
        spark_->CreateChild("光晕");
    }
    // Runs before the fixture's members are destroyed, so the pool lets go of its objects while
    // world_ still exists.
    void TearDown() override { ObjectPool::Instance().对象池初始化(); }

    ObjectPool& pool() { return ObjectPool::Instance(); }
    const engine::GameObject* spark() const { return spark_.get(); }

    engine::World world_;
    std::unique_ptr<engine::GameObject> spark_;  // a template: no world
};

TEST_F(ObjectPoolTest, FirstGetMakesOneCopyUnderTheGroupOfItsKeyAndLeavesTheQueueEmpty) {
    engine::GameObject* copy = pool().GetObject(spark());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "火花(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->children().size(), 1u);  // the whole tree was copied

    ASSERT_NE(copy->parent(), nullptr);
    EXPECT_EQ(copy->parent()->name, "火花Pool");
    ASSERT_NE(copy->parent()->parent(), nullptr);
    EXPECT_EQ(copy->parent()->parent(), pool().pool.Get());
    EXPECT_EQ(pool().pool->name, "ObjectPool");
    EXPECT_EQ(pool().pool->parent(), nullptr);

    EXPECT_EQ(ObjectsNamed(world_, "火花(Clone)").size(), 1u);
    // The key is present although nothing was returned yet; at() would throw if GetObject had not
    // created the queue.
    EXPECT_TRUE(pool().objectPool.at("火花").empty());
}

TEST_F(ObjectPoolTest, AReturnedObjectIsHandedOutAgainWithoutMakingAnother) {
    engine::GameObject* first = pool().GetObject(spark());
    first->transform()->localPosition = {3, 4, 0};
    pool().PushObject(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent()->name, "火花Pool");
    EXPECT_EQ(pool().objectPool.at("火花").size(), 1u);

    engine::GameObject* again = pool().GetObject(spark());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(ObjectsNamed(world_, "火花(Clone)").size(), 1u);
    // The pool neither moves nor resets what it hands out: the caller places it.
    EXPECT_FLOAT_EQ(again->transform()->position().x, 3);

    // With the only copy out, the next one is new.
    engine::GameObject* second = pool().GetObject(spark());
    EXPECT_NE(second, first);
    EXPECT_EQ(ObjectsNamed(world_, "火花(Clone)").size(), 2u);
    EXPECT_EQ(ObjectsNamed(world_, "火花Pool").size(), 1u);
}

TEST_F(ObjectPoolTest, TheKeyIsTheNameWithEveryCloneRemoved) {
    struct Case {
        const char* name;
        const char* key;
    };
    // The mark is removed wherever it stands, at the front as well as repeated at the end, and the
    // rest of the name stays.
    const Case cases[] = {
        {"火花", "火花"},
        {"火花(Clone)", "火花"},
        {"火花(Clone)(Clone)", "火花"},
        {"(Clone)火花(Clone)", "火花"},
        {"Fimbrel攻击特效(Clone)", "Fimbrel攻击特效"},
        {"(Clone)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectPool::KeyOf(c.name), c.key) << c.name;
}

TEST_F(ObjectPoolTest, ACopyOfACopyGoesBackToTheQueueOfTheOriginalTemplate) {
    engine::GameObject* copy = pool().GetObject(spark());
    // Instantiate goes past the pool and adds one more mark to the name of its source. The first
    // copy is still out, so after the push the queue holds nothing but this object, and GetObject
    // has to return it.
    engine::GameObject* copyOfCopy = world_.Instantiate(*copy);
    ASSERT_EQ(copyOfCopy->name, "火花(Clone)(Clone)");
    pool().PushObject(copyOfCopy);
    EXPECT_EQ(pool().objectPool.at("火花").size(), 1u);
    EXPECT_EQ(pool().GetObject(spark()), copyOfCopy);
}

TEST_F(ObjectPoolTest, GetAndPushAgreeOnTheKeyWhenALiveCopyServesAsTemplate) {
    // Effects sometimes spawn more of themselves from a live copy: its copies must share the
    // queue of the template, not start one of their own that is never handed out.
    engine::GameObject* live = pool().GetObject(spark());
    // live is itself out, so the queue is empty and a new copy is made, under the group for 火花 and
    // not under one for 火花(Clone).
    engine::GameObject* fromLive = pool().GetObject(live);
    ASSERT_NE(fromLive, nullptr);
    EXPECT_EQ(fromLive->parent()->name, "火花Pool");
    pool().PushObject(fromLive);
    EXPECT_EQ(pool().GetObject(spark()), fromLive);
    EXPECT_EQ(pool().objectPool.count("火花(Clone)"), 0u);
}

TEST_F(ObjectPoolTest, AnObjectWithoutAGroupIsQueuedWhereItStands) {
    engine::GameObject* holder = world_.CreateObject("特效根");
    // Made without the pool, so no group for 火花 exists yet when it is returned. It is queued all
    // the same and stays under holder.
    engine::GameObject* loose = world_.Instantiate(*spark(), holder->transform());
    pool().PushObject(loose);
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_EQ(loose->parent(), holder);
    EXPECT_EQ(pool().objectPool.at("火花").size(), 1u);
    EXPECT_EQ(pool().GetObject(spark()), loose);
}

// The pool remembers a key's group between returns; a group switched off or being destroyed is
// not one the scene would give, so what comes back then stays where it stands.
TEST_F(ObjectPoolTest, AGroupSwitchedOffOrBeingDestroyedTakesNoReturnedObject) {
    engine::GameObject* copy = pool().GetObject(spark());
    engine::GameObject* group = copy->parent();
    pool().PushObject(copy);
    ASSERT_EQ(copy->parent(), group);

    engine::GameObject* holder = world_.CreateObject("特效根");
    group->SetActive(false);
    engine::GameObject* loose = world_.Instantiate(*spark(), holder->transform());
    pool().PushObject(loose);
    EXPECT_EQ(loose->parent(), holder);

    group->SetActive(true);
    engine::GameObject* back = world_.Instantiate(*spark(), holder->transform());
    pool().PushObject(back);
    EXPECT_EQ(back->parent(), group);

    // No Step follows, so the group is still on its way out when late is returned.
    world_.Destroy(group);
    engine::GameObject* late = world_.Instantiate(*spark(), holder->transform());
    pool().PushObject(late);
    EXPECT_EQ(late->parent(), holder);
}

TEST_F(ObjectPoolTest, PushingAnObjectThatIsAlreadyQueuedIsIgnored) {
    engine::GameObject* a = pool().GetObject(spark());
    pool().PushObject(a);
    // A second entry for a would make the two GetObject calls below return the same object.
    pool().PushObject(a);
    EXPECT_EQ(pool().objectPool.at("火花").size(), 1u);

    engine::GameObject* first = pool().GetObject(spark());
    engine::GameObject* second = pool().GetObject(spark());
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);  // one object is never handed out twice
}

TEST_F(ObjectPoolTest, QueuedObjectsDestroyedElsewhereAreSkipped) {
    engine::GameObject* a = pool().GetObject(spark());
    engine::GameObject* b = pool().GetObject(spark());
    pool().PushObject(a);
    pool().PushObject(b);
    world_.Destroy(a);
    // The destruction is completed by the step, so the queue then holds a dead entry for a in
    // front of b. GetObject drops the first and returns the second, which leaves the queue empty.
    world_.Step(1.0f / 60);

    EXPECT_EQ(pool().GetObject(spark()), b);
    EXPECT_TRUE(pool().objectPool.at("火花").empty());
}

TEST_F(ObjectPoolTest, ObjectsHandedOutBeforeAResetStartAFreshQueueWhenReturned) {
    engine::GameObject* a = pool().GetObject(spark());
    engine::GameObject* b = pool().GetObject(spark());
    // b is queued and a is out at the reset. The queue made for a afterwards has size 1, so b was
    // not carried over.
    pool().PushObject(b);
    pool().对象池初始化();
    EXPECT_TRUE(pool().objectPool.empty());
    EXPECT_EQ(pool().pool, nullptr);

    pool().PushObject(a);
    ASSERT_EQ(pool().objectPool.at("火花").size(), 1u);
    EXPECT_EQ(pool().GetObject(spark()), a);
}

TEST_F(ObjectPoolTest, AfterAResetInANewSceneTheFirstGetMakesNewRootAndGroupObjects) {
    pool().GetObject(spark());
    // The group and the copy stand below the root and go with it, so the single ObjectPool and
    // 火花Pool counted below are the new ones.
    world_.Destroy(pool().pool.Get());  // the previous battle scene goes away
    world_.Step(1.0f / 60);
    pool().对象池初始化();

    engine::GameObject* fresh = pool().GetObject(spark());
    ASSERT_NE(pool().pool, nullptr);
    EXPECT_EQ(ObjectsNamed(world_, "ObjectPool").size(), 1u);
    ASSERT_EQ(ObjectsNamed(world_, "火花Pool").size(), 1u);
    EXPECT_EQ(fresh->parent()->parent(), pool().pool.Get());
}

TEST_F(ObjectPoolTest, MissingTemplatesAndObjectsAreReportedAndIgnored) {
    engine::LogCapture log;
    EXPECT_EQ(pool().GetObject(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "对象池：传入的预制体为空/已销毁，获取对象失败"));

    pool().PushObject(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "对象池：禁止将空物体回收入池"));
    EXPECT_TRUE(pool().objectPool.empty());
    EXPECT_EQ(pool().pool, nullptr);
}

}  // namespace
