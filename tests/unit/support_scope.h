// Marks the time spent inside the test support (the recording GL and the
// scripted platform): their entry points hold a SupportScope while they do
// their own work (never while they call back into system code), so a heap
// hook can tell their allocations from the system's.
#pragma once

inline int TestSupportDepth = 0;  // > 0 while inside the test support

struct SupportScope {
    SupportScope() { TestSupportDepth++; }
    ~SupportScope() { TestSupportDepth--; }
    SupportScope(const SupportScope&) = delete;
    SupportScope& operator=(const SupportScope&) = delete;
};
