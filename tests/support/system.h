// What the tests need from the operating system; posix.cpp and windows.cpp provide it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

std::filesystem::path executableFolder();

// Both systems hand out the lowest free handle, so a leak shows as a change in this value.
std::intptr_t nextFreeHandle();
