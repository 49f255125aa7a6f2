#pragma once

// Stand-in for the input manager's life cycle until it is wired in: the
// system object creates, updates and releases it at the places where the
// input manager goes.
class InputManagerStandIn {
public:
    static void Create() { s_exists = true; }
    static void Release() { s_exists = false; }
    static bool Exists() { return s_exists; }
    static void Update() {}

private:
    static inline bool s_exists = false;
};
