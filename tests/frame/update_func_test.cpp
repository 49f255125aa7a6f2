#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/UpdateFuncList.h"

namespace {

using Trace = std::vector<std::string>;

struct Counter {
    int calls = 0;
    bool Step()
    {
        ++calls;
        return false;
    }
    bool Other() { return false; }
};

TEST(UpdateFuncList, FinishedEntriesLeaveAndAddedEntriesRunInTheSamePass)
{
    UpdateFuncList list;
    Trace trace;
    int forever = 0;
    list.Add([&] {
        trace.push_back("once");
        return true;
    });
    list.Add([&] {
        trace.push_back("forever");
        ++forever;
        return false;
    });
    // The last entry appends another one, which still runs in this pass and
    // appends a third that runs as well.
    list.Add([&] {
        trace.push_back("adder");
        list.Add([&] {
            trace.push_back("added");
            list.Add([&] {
                trace.push_back("added twice");
                return true;
            });
            return true;
        });
        return true;
    });
    list.RunPass();
    EXPECT_EQ(trace, (Trace{"once", "forever", "adder", "added", "added twice"}));
    EXPECT_EQ(list.Count(), 1u);
    trace.clear();
    list.RunPass();
    EXPECT_EQ(trace, (Trace{"forever"}));
}

TEST(UpdateFuncList, RemovalBlanksTheFirstEqualEntryWhichIsDroppedUncalled)
{
    UpdateFuncList list;
    Counter a, b;
    const UpdateFunc step = UpdateFunc::Member(&a, &Counter::Step);
    list.Add(step);
    list.Add(UpdateFunc::Member(&a, &Counter::Step));  // equal: same object, same method
    list.Add(UpdateFunc::Member(&b, &Counter::Step));  // other object
    list.Add(UpdateFunc::Member(&a, &Counter::Other)); // other method
    list.Remove(UpdateFunc::Member(&a, &Counter::Step));
    list.RunPass();
    EXPECT_EQ(a.calls, 1);  // only the second entry of a.Step ran
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(list.Count(), 3u);

    // A plain callable is equal only to its copies.
    UpdateFunc lambda([] { return false; });
    UpdateFunc lookalike([] { return false; });
    list.Add(lambda);
    list.Remove(lookalike);
    EXPECT_EQ(list.Count(), 4u);
    list.Remove(lambda);
    list.RunPass();
    EXPECT_EQ(list.Count(), 3u);

    // Removing inside the pass: the blanked later entry is not called.
    int laterCalls = 0;
    UpdateFunc later([&] {
        ++laterCalls;
        return false;
    });
    list.Clear();
    list.Add([&] {
        list.Remove(later);
        return false;
    });
    list.Add(later);
    list.RunPass();
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(UpdateFuncList, AnExceptionEndsThePassAndKeepsTheEntry)
{
    UpdateFuncList list;
    int after = 0, raising = 0;
    list.Add([&]() -> bool {
        if (++raising == 1) throw std::runtime_error("boom");
        return true;
    });
    list.Add([&] {
        ++after;
        return true;
    });
    EXPECT_THROW(list.RunPass(), std::runtime_error);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(list.Count(), 2u);
    list.RunPass();
    EXPECT_EQ(raising, 2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
