/*
 * Checks when continuations run: at once for an awaitable that is already complete, otherwise from
 * a poll in the system object's update list during a frame. The tests therefore register a
 * continuation, step frames and compare counters before and after. The last test covers the
 * main-thread awaiter, which posts work when called from another thread.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/Awaitable.h"

namespace {

class AwaitableTest : public FrameFixture {
protected:
    void SetUp() override
    {
        Boot();
        engine->SetTargetFrameRate(4);  // a quarter second a frame, exact in floats
        Frames(1);
    }
};

TEST_F(AwaitableTest, CompleteKindsRunTheirContinuationAtOnce)
{
    int runs = 0;
    auto count = [&] { ++runs; };
    // An empty list, a wait around nothing, a timer of zero and a notice created as completed all
    // count as complete, so the continuation runs inside OnCompleted without a frame.
    std::make_shared<EmptyAwaitable>()->OnCompleted(count);
    std::make_shared<AwaitableList>()->OnCompleted(count);
    std::make_shared<WaitAwaitable>()->OnCompleted(count);
    std::make_shared<TimerAwaitable>(0.0f)->OnCompleted(count);
    std::make_shared<NoticeAwaitable>(true)->OnCompleted(count);
    EXPECT_EQ(runs, 5);
    // Nothing was queued either: the immediate path leaves no poll behind.
    EXPECT_EQ(SystemManager::Instance()->GetUpdateFuncList().Count(), 0u);
}

TEST_F(AwaitableTest, TimerCountsDownOnlyInsideItsPoll)
{
    // Never given a continuation, so nothing polls it: after five frames, 1.25 seconds, it is
    // still incomplete although its time was 0.5.
    auto unpolled = std::make_shared<TimerAwaitable>(0.5f);
    auto timer = std::make_shared<TimerAwaitable>(0.5f);
    int done = 0;
    timer->OnCompleted([&] { ++done; });
    Frames(1);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 0.25f);
    Frames(1);  // 0.25 + 0.25 reaches 0.5
    EXPECT_EQ(done, 1);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(unpolled->IsCompleted());
    unpolled->Dispose();
    EXPECT_TRUE(unpolled->IsCompleted());
}

TEST_F(AwaitableTest, ListCompletesWithItsMembersAndDisposingCompletesWaits)
{
    auto notice = std::make_shared<NoticeAwaitable>();
    auto list = std::make_shared<AwaitableList>();
    // Both waits wrap the same notice, so one SetCompleted finishes the two members and with them
    // the list.
    list->Add(std::make_shared<WaitAwaitable>(notice));
    list->Add(std::make_shared<WaitAwaitable>(notice));
    EXPECT_FALSE(list->IsCompleted());
    std::shared_ptr<AwaitableList> result;
    list->OnCompletedResult([&](std::shared_ptr<AwaitableList> r) { result = r; });
    Frames(2);
    EXPECT_EQ(result, nullptr);
    notice->SetCompleted();
    Frames(1);
    EXPECT_EQ(result, list);

    // Disposing wait members completes them, leaves the list empty and the
    // wrapped awaitable untouched.
    auto pending = std::make_shared<NoticeAwaitable>();
    auto waits = std::make_shared<AwaitableList>(std::vector<AwaitablePtr>{
        std::make_shared<WaitAwaitable>(pending), std::make_shared<WaitAwaitable>(pending)});
    auto member = waits->Item(0);
    // The first removal finds the member and the second does not. The local pointer keeps it alive
    // so that it can be added back before the list is disposed.
    EXPECT_TRUE(waits->Remove(member, false));
    EXPECT_FALSE(waits->Remove(member, false));
    waits->Add(member);
    waits->Dispose();
    EXPECT_EQ(waits->Count(), 0);
    EXPECT_TRUE(waits->IsCompleted());
    EXPECT_TRUE(member->IsCompleted());
    EXPECT_FALSE(pending->IsCompleted());
}

TEST_F(AwaitableTest, DisposedWaitRunsItsPendingContinuationInTheNextPass)
{
    auto wait = std::make_shared<WaitAwaitable>(std::make_shared<NoticeAwaitable>());
    int runs = 0;
    wait->OnCompleted([&] { ++runs; });
    wait->OnCompleted([&] { ++runs; });  // every call adds its own poll
    Frames(1);
    EXPECT_EQ(runs, 0);
    wait->Dispose();
    // Dispose marks the wait complete but calls nothing itself; the two polls notice it in the
    // next frame and each runs its own continuation.
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(AwaitableTest, AContinuationThatRaisesRunsOnlyOnce)
{
    auto notice = std::make_shared<NoticeAwaitable>();
    int runs = 0;
    notice->OnCompleted([&] {
        ++runs;
        throw std::runtime_error("continuation failed");
    });
    notice->SetCompleted();
    Frames(3);
    EXPECT_EQ(runs, 1);
    // The engine counts the exception once and the frames go on. The poll is gone from the update
    // list even though its continuation threw, so it cannot run again.
    EXPECT_EQ(engine->ExceptionCount(), 1);
    EXPECT_EQ(SystemManager::Instance()->GetUpdateFuncList().Count(), 0u);
}

TEST_F(AwaitableTest, MainThreadAwaiterRunsHereAndPostsFromElsewhere)
{
    MainThreadAwaitable::Awaiter awaiter = MainThreadAwaitable{}.GetAwaiter();
    EXPECT_TRUE(awaiter.IsCompleted());
    int runs = 0;
    awaiter.OnCompleted([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    std::thread other([&] {
        EXPECT_FALSE(awaiter.IsCompleted());
        awaiter.OnCompleted([&] { ++runs; });
    });
    // Joining first makes it sound to read runs here, and shows that the posted continuation waits
    // for a frame instead of running on the other thread.
    other.join();
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
