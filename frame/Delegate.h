#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

// A callable with an identity, so that a list can find "the same function"
// again to remove it. Two delegates are equal when they were made for the same
// member function of the same object (Member), or when one is a copy of the
// other (a delegate made from a plain callable has its own identity).
namespace delegate_detail {
// One counter for every delegate type, so that identities never repeat.
inline std::atomic<std::uint64_t> nextIdentity{1};
}  // namespace delegate_detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F f) : m_call(std::move(f))
    {
        const std::uint64_t id = delegate_detail::nextIdentity++;
        std::memcpy(m_method.data(), &id, sizeof id);
    }

    template <class T>
    static Delegate Member(T* object, R (T::*method)(Args...))
    {
        Delegate d;
        d.m_call = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        d.m_target = object;
        static_assert(sizeof method <= sizeof d.m_method);
        std::memcpy(d.m_method.data(), &method, sizeof method);
        return d;
    }

    R operator()(Args... args) const { return m_call(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(m_call); }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        return a.m_target == b.m_target && a.m_method == b.m_method;
    }

private:
    std::function<R(Args...)> m_call;
    const void* m_target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_method{};
};
