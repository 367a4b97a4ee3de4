# The project's commands. Each installs the Debian packages that it needs.
LINUX_PACKAGES := cmake g++
DLL_PACKAGES := cmake g++-mingw-w64-i686-win32 mingw-w64-tools
TEST_PACKAGES := $(LINUX_PACKAGES) $(DLL_PACKAGES) clang-format clang-tidy doctest-dev \
                 locales qemu-user wine wine32:i386 wine64

SOURCES := $(shell find include src tests -name '*.h' -o -name '*.c' -o -name '*.cpp')
CTEST := ctest --verbose --no-tests=error --timeout 600 --test-dir
MAKEFLAGS += --no-print-directory
export WINE32_HOME := $(CURDIR)/build/wine

# $(call build,PRESET,OPTIONS)
build = cmake --preset $1 $2 >/dev/null && cmake --build build/$1 --parallel $(shell nproc)

.PHONY: test test-packages test-linux test-windows lint format
.NOTPARALLEL:

test: test-linux test-windows lint

test-packages:
	@scripts/install-packages $(TEST_PACKAGES)

test-linux: test-packages
	$(call build,native)
	tests/check-exports build/native/libquelvaro.so
	$(call build,sanitize)
	$(CTEST) build/sanitize

test-windows: test-packages
	$(call build,win32,-DQUELVARO_TESTS=ON)
	tests/check-exports build/win32/Quelvaro.dll
	$(CTEST) build/win32

lint: test-packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/tidy $(filter %.c %.cpp,$(SOURCES))

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)
