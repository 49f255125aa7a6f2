#pragma once

#include <memory>

namespace platform {

// Base of everything that lives in a scene (objects and their components).
// A destroyed object stays in memory until the end of the frame, so code that
// still holds a plain pointer in the middle of a frame can ask IsAlive(); code
// that keeps an object across frames holds a Ref, which turns empty when the
// object is destroyed.
class Object {
public:
    Object() : m_token(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *m_token = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *m_token != nullptr; }

protected:
    void MarkDestroyed() { *m_token = nullptr; }

private:
    std::shared_ptr<Object*> m_token;
    template <class T>
    friend class Ref;
};

// A weak reference to a scene object or component: empty once it is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_token(object ? object->m_token : nullptr) {}

    T* Get() const { return m_token && *m_token ? static_cast<T*>(*m_token) : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { m_token.reset(); }

private:
    std::shared_ptr<Object*> m_token;
};

}  // namespace platform
