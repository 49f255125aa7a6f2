#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/ScreenRegistry.h"

// A maker registered under a name for a test's time, then taken out. A boot
// registers the application's own makers again, so MenusFixture's
// BootToMainTitle puts these back over them right after it (the newest of a
// name wins).
class TestMakerBase {
public:
    static void ApplyAll()
    {
        for (TestMakerBase* m : Active()) m->Apply();
    }

protected:
    TestMakerBase() { Active().push_back(this); }
    ~TestMakerBase() { std::erase(Active(), this); }
    virtual void Apply() = 0;

private:
    static std::vector<TestMakerBase*>& Active()
    {
        static std::vector<TestMakerBase*> active;
        return active;
    }
};

template <class... Args>
class TestMaker : TestMakerBase {
public:
    TestMaker(std::string name, ScreenRegistry::Maker<Args...> make) : m_name(std::move(name)), m_make(std::move(make))
    {
        Apply();
    }
    ~TestMaker() { ScreenRegistry::Register<Args...>(m_name, nullptr); }
    TestMaker(const TestMaker&) = delete;
    TestMaker& operator=(const TestMaker&) = delete;

private:
    void Apply() override { ScreenRegistry::Register<Args...>(m_name, m_make); }
    std::string m_name;
    ScreenRegistry::Maker<Args...> m_make;
};
