// The stack protector's guard, seeded before anything reads it.

#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

// The stack protector's guard, in GCC's libssp, which names it.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void* __stack_chk_guard;

namespace {

// libssp seeds the guard in a constructor of its own, through the
// CryptoAPI, whose provider takes longer to load than all the rest of a
// tailclip run (HACKING.md, For Windows). It leaves a guard that is
// already seeded alone, so this constructor, which runs before it, seeds
// the guard from the system's random source at the cost of one call. It
// has no array or address-taken local, so the stack protector gives it no
// check of the guard that it changes.
[[gnu::constructor(101)]] void seed_stack_guard() {
  RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard);
}

}  // namespace
