#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

// Polled completion objects. Anything that takes longer than a frame is an
// awaitable: it can be asked whether it has completed, yields a result, can
// be disposed, and runs a continuation once when it completes. Completion is
// noticed by polling once a frame from the system object's per-frame list.
// Awaitables are shared objects: make them with std::make_shared.

class IAwaiter {
public:
    virtual ~IAwaiter() = default;
    virtual bool IsCompleted() = 0;
    virtual std::any GetResult() = 0;
};

class IAwaitable : public std::enable_shared_from_this<IAwaitable> {
public:
    virtual ~IAwaitable() = default;
    virtual bool IsCompleted() = 0;
    // Runs `continuation` once, when complete (at once when complete now).
    virtual void OnCompleted(std::function<void()> continuation) = 0;
    virtual void UnsafeOnCompleted(std::function<void()> continuation) { OnCompleted(std::move(continuation)); }
    virtual std::shared_ptr<IAwaiter> GetAwaiterUntyped() = 0;
    virtual void Dispose() = 0;
};

using AwaitablePtr = std::shared_ptr<IAwaitable>;

// Appends the poll of `self` to the system object's per-frame list (see
// Awaitable::PollUntilCompleted); nothing without a system object.
void AddAwaitablePoll(const AwaitablePtr& self, std::function<void()> continuation, std::function<void()> beforeTest);

template <class TAwaitResult>
class Awaitable : public IAwaitable {
public:
    virtual TAwaitResult AwaitResult() = 0;

    using IAwaitable::OnCompleted;
    // Calls `act` with the result when complete: at once when complete now,
    // otherwise from a continuation (the result is read when it runs).
    void OnCompletedResult(std::function<void(TAwaitResult)> act)
    {
        if (IsCompleted()) {
            act(AwaitResult());
            return;
        }
        auto self = std::static_pointer_cast<Awaitable>(shared_from_this());
        OnCompleted([self, act = std::move(act)] { act(self->AwaitResult()); });
    }

    class Awaiter : public IAwaiter {
    public:
        explicit Awaiter(std::shared_ptr<Awaitable> awaitable) : m_awaitable(std::move(awaitable)) {}
        bool IsCompleted() override { return m_awaitable->IsCompleted(); }
        std::any GetResult() override { return m_awaitable->AwaitResult(); }
        TAwaitResult GetTypedResult() { return m_awaitable->AwaitResult(); }
        void OnCompleted(std::function<void()> c) { m_awaitable->OnCompleted(std::move(c)); }
        void UnsafeOnCompleted(std::function<void()> c) { m_awaitable->UnsafeOnCompleted(std::move(c)); }

    private:
        std::shared_ptr<Awaitable> m_awaitable;
    };

    Awaiter GetAwaiter() { return Awaiter(std::static_pointer_cast<Awaitable>(shared_from_this())); }
    std::shared_ptr<IAwaiter> GetAwaiterUntyped() override
    {
        return std::make_shared<Awaiter>(std::static_pointer_cast<Awaitable>(shared_from_this()));
    }

    // Marks a call site that starts work and does not wait for it.
    void NoWait() {}

protected:
    // The polling continuation: at once when complete; otherwise a function in
    // the per-frame list that (after `beforeTest`, when given) tests
    // completion each frame and runs the continuation once. The continuation
    // is taken out before it is called, so an exception in it never makes it
    // run a second time.
    void PollUntilCompleted(std::function<void()> continuation, std::function<void()> beforeTest = {});
};

// The result of the plain awaitable kinds: the awaitable itself.
using AwaitableOfSelf = Awaitable<AwaitablePtr>;

// Always complete.
class EmptyAwaitable : public AwaitableOfSelf {
public:
    bool IsCompleted() override { return true; }
    AwaitablePtr AwaitResult() override { return shared_from_this(); }
    void Dispose() override {}
    void OnCompleted(std::function<void()> continuation) override { continuation(); }
};

// Completes when its time has run down; the time runs down only inside its
// polls, by the scaled frame time.
class TimerAwaitable : public AwaitableOfSelf {
public:
    explicit TimerAwaitable(float time) : m_timer(time) {}
    bool IsCompleted() override { return m_timer <= 0.0f; }
    AwaitablePtr AwaitResult() override { return shared_from_this(); }
    void Dispose() override { m_timer = 0.0f; }
    void OnCompleted(std::function<void()> continuation) override;
    float TimeLeft() const { return m_timer; }

private:
    float m_timer;
};

// Completes when told to.
class NoticeAwaitable : public AwaitableOfSelf {
public:
    NoticeAwaitable() = default;
    explicit NoticeAwaitable(bool completed) : m_completed(completed) {}
    bool IsCompleted() override { return m_completed; }
    AwaitablePtr AwaitResult() override { return shared_from_this(); }
    void Dispose() override {}
    void OnCompleted(std::function<void()> continuation) override { PollUntilCompleted(std::move(continuation)); }
    void SetCompleted() { m_completed = true; }

private:
    bool m_completed = false;
};

// Waits for another awaitable, without owning it: disposing the wait
// completes the wait and leaves the other one alone.
class WaitAwaitable : public AwaitableOfSelf {
public:
    explicit WaitAwaitable(AwaitablePtr awaitable = nullptr) : m_awaitable(std::move(awaitable)) {}
    bool IsCompleted() override { return !m_awaitable || m_awaitable->IsCompleted(); }
    AwaitablePtr AwaitResult() override { return shared_from_this(); }
    void Dispose() override { m_awaitable.reset(); }
    void OnCompleted(std::function<void()> continuation) override { PollUntilCompleted(std::move(continuation)); }

private:
    AwaitablePtr m_awaitable;
};

// An ordered list of awaitables, complete when every member is (an empty list
// is complete). Disposing it disposes every member, then empties it.
template <class TAwaitableList, class TAwaitable>
class AwaitableListOf : public Awaitable<std::shared_ptr<TAwaitableList>> {
public:
    AwaitableListOf() = default;
    explicit AwaitableListOf(const std::vector<std::shared_ptr<TAwaitable>>& members) : m_awaitableList(members) {}

    bool IsCompleted() override
    {
        for (auto& a : m_awaitableList)
            if (!a->IsCompleted()) return false;
        return true;
    }
    std::shared_ptr<TAwaitableList> AwaitResult() override
    {
        return std::static_pointer_cast<TAwaitableList>(this->shared_from_this());
    }
    void Dispose() override
    {
        for (auto& a : m_awaitableList) a->Dispose();
        m_awaitableList.clear();
    }
    void OnCompleted(std::function<void()> continuation) override { this->PollUntilCompleted(std::move(continuation)); }

    void Add(std::shared_ptr<TAwaitable> awaitable) { m_awaitableList.push_back(std::move(awaitable)); }
    // Removes the first member that is `awaitable` (disposing the argument
    // first when asked); false when it is not a member.
    bool Remove(const std::shared_ptr<TAwaitable>& awaitable, bool dispose)
    {
        for (auto it = m_awaitableList.begin(); it != m_awaitableList.end(); ++it)
            if (*it == awaitable) {
                if (dispose && awaitable) awaitable->Dispose();
                m_awaitableList.erase(it);
                return true;
            }
        return false;
    }
    const std::shared_ptr<TAwaitable>& Item(int index) const { return m_awaitableList.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_awaitableList.size()); }

private:
    std::vector<std::shared_ptr<TAwaitable>> m_awaitableList;
};

class AwaitableList : public AwaitableListOf<AwaitableList, IAwaitable> {
public:
    using AwaitableListOf::AwaitableListOf;
};

// The awaiter that resumes on the main thread: complete on the main thread;
// a continuation from another thread is posted to the main thread's queue.
struct MainThreadAwaitable {
    struct Awaiter {
        bool IsCompleted() const;
        void OnCompleted(std::function<void()> continuation) const;
        void UnsafeOnCompleted(std::function<void()> continuation) const { OnCompleted(std::move(continuation)); }
        void GetResult() const {}
    };
    Awaiter GetAwaiter() const { return {}; }
};

// Does nothing with the work it is given.
namespace TaskUtil {
template <class T>
void NoWait(const T&)
{
}
}  // namespace TaskUtil

// The polling needs the system object's list; defined with it.
template <class TAwaitResult>
void Awaitable<TAwaitResult>::PollUntilCompleted(std::function<void()> continuation, std::function<void()> beforeTest)
{
    if (IsCompleted()) {
        continuation();
        return;
    }
    AddAwaitablePoll(shared_from_this(), std::move(continuation), std::move(beforeTest));
}
