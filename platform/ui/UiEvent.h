#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

// The listeners of a control's event (a click, a new value). AddListener
// returns a number that RemoveListener takes. Listeners added or removed
// while the event runs take effect from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::uint64_t AddListener(Listener listener)
    {
        m_listeners.emplace_back(++m_nextId, std::move(listener));
        return m_nextId;
    }
    void RemoveListener(std::uint64_t id)
    {
        std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t ListenerCount() const { return m_listeners.size(); }

    void Invoke(Args... args) const
    {
        const auto listeners = m_listeners;
        for (const auto& l : listeners)
            if (l.second) l.second(args...);
    }

private:
    std::vector<std::pair<std::uint64_t, Listener>> m_listeners;
    std::uint64_t m_nextId = 0;
};

}  // namespace platform::ui
