/*
 * Calls per-frame functions in order over a linked list, whose iterators stay valid when a running
 * function appends or blanks entries.
 */
#include "frame/UpdateFuncList.h"

#include <iterator>

void UpdateFuncList::Add(UpdateFunc func)
{
    m_entries.push_back(Entry{std::move(func), false});
}

void UpdateFuncList::Remove(const UpdateFunc& func)
{
    for (Entry& e : m_entries)
        if (!e.blank && e.func == func) {
            // A function added twice takes two calls to remove.
            e.blank = true;
            return;
        }
}

void UpdateFuncList::RunPass()
{
    auto it = m_entries.begin();
    while (it != m_entries.end()) {
        if (it->blank) {
            it = m_entries.erase(it);
            continue;
        }
        const bool finished = it->func();
        auto next = std::next(it);
        if (finished) m_entries.erase(it);
        it = next;
    }
}
