#include <fcntl.h>
#include <unistd.h>

#include "support/system.h"

std::filesystem::path executableFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::intptr_t nextFreeHandle() {
  const int handle = open("/dev/null", O_RDONLY);
  close(handle);
  return handle;
}
