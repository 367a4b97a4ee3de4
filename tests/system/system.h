// What the tests need from the operating system; posix.cpp and windows.cpp provide it.
#pragma once

#include <cstddef>
#include <cstdint>

// Both systems hand out the lowest free handle, so a leak shows as a change in this value.
std::intptr_t nextFreeHandle();

// Whether the work leaves any memory behind.
bool leaksMemory(void (*work)());

// Counts the library's allocations while it lives, and makes a run of them fail.
class AllocationWatch {
 public:
  explicit AllocationWatch(int firstFailure = 0, int failures = 0)
      : firstFailure_{firstFailure}, failures_{failures} {
    hookAllocator();
    current = this;
  }
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;
  ~AllocationWatch() { current = nullptr; }

  int count() const { return count_; }

  // For the system's hook, at each allocation, also those before the sanitizers are ready.
  __attribute__((no_sanitize("address", "undefined"))) static bool nextOneFails() {
    if (current == nullptr) return false;
    const int sinceFirstFailure = current->count_++ - current->firstFailure_;
    return sinceFirstFailure >= 0 && sinceFirstFailure < current->failures_;
  }

 private:
  static void hookAllocator();

  static inline AllocationWatch* current = nullptr;
  int firstFailure_;
  int failures_;
  int count_ = 0;
};

// A second instance of the library, loaded for as long as the object lives.
class LibraryCopy {
 public:
  LibraryCopy();
  LibraryCopy(const LibraryCopy&) = delete;
  LibraryCopy& operator=(const LibraryCopy&) = delete;
  ~LibraryCopy();

  // The copy's own export of that name; `linked` only gives its type.
  template <class Function>
  Function* find(Function* /*linked*/, const char* name) const {
    return reinterpret_cast<Function*>(address(name));
  }

 private:
  void* address(const char* name) const;

  void* module_;
};
