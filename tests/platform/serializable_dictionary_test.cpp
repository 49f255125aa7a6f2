// The stored dictionary's table operations: keys and values in step, the pair
// operations that compare the value as well as the key, and copying out.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SerializableDictionary.h"

namespace {

using Table = Vop::SerializableDictionary<int, std::string>;
using Pair = std::pair<int, std::string>;

Table Abc()
{
    Table t;
    t.Add(1, "a");
    t.Add(2, "b");
    t.Add(3, "c");
    return t;
}

TEST(SerializableDictionary, KeysAndValuesListTheEntriesInTheSameOrderAsEnumeration)
{
    Table t = Abc();
    const std::vector<int> keys = t.Keys();
    const std::vector<std::string> values = t.Values();
    ASSERT_EQ(keys.size(), 3u);
    ASSERT_EQ(values.size(), 3u);
    std::size_t i = 0;
    for (const auto& [k, v] : t) {
        EXPECT_EQ(keys[i], k);
        EXPECT_EQ(values[i], v);
        ++i;
    }
    EXPECT_EQ(i, 3u);
    // Enumeration may change values in place.
    for (auto& entry : t) entry.second += "!";
    EXPECT_EQ(t[2], "b!");
    EXPECT_TRUE(Table().Keys().empty());
}

TEST(SerializableDictionary, PairOperationsMatchTheValueAsWellAsTheKey)
{
    Table t = Abc();
    EXPECT_TRUE(t.Contains({2, "b"}));
    EXPECT_FALSE(t.Contains({2, "x"}));  // the key with another value
    EXPECT_FALSE(t.Contains({9, "b"}));

    EXPECT_FALSE(t.Remove(Table::KeyValuePair{2, "x"}));
    EXPECT_TRUE(t.ContainsKey(2));
    EXPECT_TRUE(t.Remove(Table::KeyValuePair{2, "b"}));
    EXPECT_FALSE(t.ContainsKey(2));
    EXPECT_FALSE(t.Remove(Table::KeyValuePair{2, "b"}));

    t.Add(Table::KeyValuePair{4, "d"});
    EXPECT_EQ(t[4], "d");
    t.Add(Table::KeyValuePair{4, "e"});  // an existing key keeps its value, as Add(key, value)
    EXPECT_EQ(t[4], "d");
    EXPECT_EQ(t.Count(), 3);
}

TEST(SerializableDictionary, CopyToFillsFromTheIndexAndRefusesWhatDoesNotFit)
{
    const Table t = Abc();
    std::vector<Pair> array(5, Pair{0, "-"});
    t.CopyTo(array, 1);
    EXPECT_EQ(array[0], (Pair{0, "-"}));
    EXPECT_EQ(array[4], (Pair{0, "-"}));
    std::map<int, std::string> copied(array.begin() + 1, array.begin() + 4);
    EXPECT_EQ(copied, (std::map<int, std::string>{{1, "a"}, {2, "b"}, {3, "c"}}));

    struct Case {
        std::size_t size;
        int index;
    } refused[] = {{5, 3}, {2, 0}, {5, -1}, {3, 4}};
    for (const Case& c : refused) {
        std::vector<Pair> small(c.size, Pair{0, "-"});
        EXPECT_THROW(t.CopyTo(small, c.index), std::out_of_range) << c.size << " " << c.index;
        EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](const Pair& p) { return p == Pair{0, "-"}; }));
    }
    // An empty table fits anywhere up to the end.
    std::vector<Pair> none(2);
    EXPECT_NO_THROW(Table().CopyTo(none, 2));
}

}  // namespace
