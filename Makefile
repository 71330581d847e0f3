# What a new user runs: `make demo`, `make test`, `make install`, `make bench`.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# The tree of the plain test run: `release`, the tree `make demo` builds its program in; CI uses `ci`, the
# same build with warnings as errors.
TEST_PRESET ?= release
DEB_PACKAGES := cmake g++ make libgtest-dev libncurses-dev tmux
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
PROGRAM := build/release/taxsuite

.PHONY: deps program demo install test test-plain test-ci test-asan bench fuzz clean

deps:
	@tools/ensure-packages $(DEB_PACKAGES)

# The program alone, optimised, without the tests.
program: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target taxsuite

# The samples run in a copy in build/demo, so the source tree stays as it was checked out.
demo: program
	@tools/demo $(PROGRAM) build/demo
	@echo
	@echo "The program is $(CURDIR)/$(PROGRAM); 'make install PREFIX=DIR' puts it in DIR/bin."

install: program
	cmake --install build/release --prefix $(PREFIX)

test: deps test-plain test-asan

test-plain:
	cmake --preset $(TEST_PRESET) >/dev/null
	cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	ctest --preset $(TEST_PRESET) -j $(JOBS)

test-ci:
	$(MAKE) test-plain TEST_PRESET=ci

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Runs per second and peak memory of the individual chain: as a process, and in one process.
bench: program
	cmake --build --preset release -j $(JOBS) --target taxsuite_bench
	@tools/bench build/release

# Every fuzz target for FUZZ_SECONDS seconds, side by side; prints the executions and crashes of each.
fuzz: deps
	@tools/ensure-packages $(FUZZ_PACKAGES)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run $(FUZZ_SECONDS)

clean:
	rm -rf build
