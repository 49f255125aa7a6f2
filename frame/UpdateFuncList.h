#pragma once

#include <cstddef>
#include <list>

#include "frame/Delegate.h"

// A function run once a frame until it returns true (finished).
using UpdateFunc = Delegate<bool()>;

// An ordered list of per-frame functions. Removing a function only blanks its
// entry, so it is safe from inside a pass; the next pass drops blank entries.
class UpdateFuncList {
public:
    // Appends a new entry at the end.
    void Add(UpdateFunc func);
    // Blanks the first entry holding a function equal to `func`.
    void Remove(const UpdateFunc& func);

    // One pass from the first entry: a blank entry is dropped; otherwise the
    // function is called and the next entry is read only after it returns, so
    // entries appended during the pass run in the same pass; an entry whose
    // function returned true is dropped. An exception leaves the raising entry
    // in the list and ends the pass.
    void RunPass();

    // Entries, blank ones included.
    std::size_t Count() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        UpdateFunc func;
        bool blank = false;
    };
    std::list<Entry> m_entries;
};
