#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "system/system.h"

std::intptr_t nextFreeHandle() {
  const int handle = open("/dev/null", O_RDONLY);
  close(handle);
  return handle;
}

// On Linux the suite always runs under AddressSanitizer, which provides these two.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" int __lsan_do_recoverable_leak_check();
extern "C" void* __interceptor_malloc(std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)

// The heap's size would not tell: the sanitizer itself keeps a little for each load of a library.
bool leaksMemory(void (*work)()) {
  work();
  return __lsan_do_recoverable_leak_check() != 0;
}

// The executable's malloc takes the place of every other. The sanitizer's operator new, which the
// tests themselves use, does not come through here.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void* malloc(
    std::size_t size) noexcept {
  return AllocationWatch::nextOneFails() ? nullptr : __interceptor_malloc(size);
}

void AllocationWatch::hookAllocator() {}

LibraryCopy::LibraryCopy() : module_{dlopen("./" LIBRARY_COPY, RTLD_NOW)} {}
LibraryCopy::~LibraryCopy() { dlclose(module_); }
void* LibraryCopy::address(const char* name) const { return dlsym(module_, name); }
