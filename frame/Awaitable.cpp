/*
 * Carries unfinished awaitables across frames: a function in the per-frame list tests the
 * awaitable, runs its continuation and then reports itself done by returning true. The captured
 * pointer keeps the awaitable alive meanwhile. The main-thread awaiter uses the engine's queue
 * instead.
 */
#include "frame/Awaitable.h"

#include "frame/SystemManager.h"
#include "platform/Engine.h"
#include "platform/Time.h"

void AddAwaitablePoll(const AwaitablePtr& self, std::function<void()> continuation, std::function<void()> beforeTest)
{
    SystemManager::AddUpdateFunc(UpdateFunc(
        [self, continuation = std::move(continuation), beforeTest = std::move(beforeTest)]() mutable {
            if (beforeTest) beforeTest();
            if (!self->IsCompleted()) return false;
            auto run = std::move(continuation);
            continuation = nullptr;
            if (run) run();
            return true;
        }));
}

void TimerAwaitable::OnCompleted(std::function<void()> continuation)
{
    // With 0.02 s left, a 0.03 s frame gives -0.01 before the test, so the continuation runs in
    // that same poll.
    PollUntilCompleted(std::move(continuation), [this] { m_timer -= platform::Time::DeltaTime(); });
}

bool MainThreadAwaitable::Awaiter::IsCompleted() const { return SystemManager::IsMainThread(); }

void MainThreadAwaitable::Awaiter::OnCompleted(std::function<void()> continuation) const
{
    if (SystemManager::IsMainThread()) {
        continuation();
    } else if (platform::Engine* context = SystemManager::MainContext()) {
        context->Post(std::move(continuation));
    }
}
