# The project's commands. Each installs the Debian 12 packages that it needs and does not find.
#
#   make demo    run the C example on the Linux library
#   make dll     put what a Windows host needs into build/dll
#   make test    everything that CI runs
#   make bench   time the library beside its floors
#   make fuzz    fuzz for FUZZ_SECONDS
#   make format  lay out the sources

LINUX_PACKAGES := cmake g++
DLL_PACKAGES := cmake g++-mingw-w64-i686-win32 mingw-w64-tools
BENCH_PACKAGES := $(LINUX_PACKAGES) libbenchmark-dev
FUZZ_PACKAGES := $(LINUX_PACKAGES) clang libclang-rt-14-dev
TEST_PACKAGES := $(sort $(DLL_PACKAGES) $(BENCH_PACKAGES) $(FUZZ_PACKAGES) clang-format clang-tidy \
                   doctest-dev fpc-source-3.2.2 locales qemu-user wine wine32:i386 wine64)

FUZZ_SECONDS := 600
FUZZER := build/fuzz/fuzz/fuzz_calls -len_control=0 -max_len=1024 -artifact_prefix=build/fuzz/
BENCHMARK := build/native/bench/quelvaro_bench
CTEST := ctest --verbose --no-tests=error --timeout 600 --test-dir
SOURCES := $(shell find bench examples fuzz include src tests -regex '.*\.\(h\|c\|cpp\)')
MAKEFLAGS += --no-print-directory
export WINE32_HOME := $(CURDIR)/build/wine

# $(call build,PRESET,TARGET,OPTIONS)
build = @cmake --preset $1 $3 >/dev/null && cmake --build build/$1 --target $2 -j $(shell nproc)

.PHONY: demo dll bench fuzz format
.PHONY: test test-packages test-linux test-windows test-hosts test-fuzzer test-bench lint
.NOTPARALLEL:

demo:
	@scripts/install-packages $(LINUX_PACKAGES)
	$(call build,native,shop)
	@mkdir -p build/demo
	@build/native/examples/shop build/demo

dll:
	@scripts/install-packages $(DLL_PACKAGES)
	$(call build,win32,quelvaro)
	@mkdir -p build/dll
	cp build/win32/Quelvaro.dll build/win32/libQuelvaro.dll.a include/quelvaro.h build/dll

bench:
	@scripts/install-packages $(BENCH_PACKAGES)
	$(call build,native,quelvaro_bench,-DQUELVARO_BENCHMARK=ON)
	@$(BENCHMARK)

fuzz:
	@scripts/install-packages $(FUZZ_PACKAGES)
	$(call build,fuzz,fuzz_calls)
	@mkdir -p build/fuzz/corpus
	$(FUZZER) -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

test: test-linux test-windows test-hosts test-fuzzer test-bench lint
	@echo "Everything passed"

test-packages:
	@scripts/install-packages $(TEST_PACKAGES)

test-linux: test-packages
	$(call build,native,quelvaro)
	tests/check-exports build/native/libquelvaro.so
	$(call build,sanitize,quelvaro_tests)
	$(CTEST) build/sanitize

test-windows: test-packages dll
	tests/check-exports build/dll/Quelvaro.dll
	$(call build,win32,quelvaro_tests,-DQUELVARO_TESTS=ON)
	$(CTEST) build/win32

test-hosts: test-packages
	$(call build,native,shop)
	$(call build,win32,shop)
	tests/check-hosts

test-fuzzer: test-packages
	$(call build,fuzz,fuzz_calls)
	$(FUZZER) -seed=1 -runs=20000 -verbosity=0 -print_funcs=0 -print_final_stats=1

# Shows that the benchmark runs and its calls succeed. Times are never judged.
test-bench: test-packages
	$(call build,native,quelvaro_bench,-DQUELVARO_BENCHMARK=ON)
	$(BENCHMARK) --benchmark_min_time=0.001 >/dev/null 2>&1

lint: test-packages
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/tidy $(filter %.c %.cpp,$(SOURCES))
