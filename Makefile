# The two jobs a new user runs: `make demo` and `make test`.
JOBS ?= $(shell nproc)
DEB_PACKAGES := cmake g++ make libgtest-dev libncurses-dev tmux
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

.PHONY: deps build demo test test-ci test-asan fuzz clean

deps:
	@tools/ensure-packages $(DEB_PACKAGES)

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The print-control example shows its screens from a library built from screens/.
demo: build
	build/dev/taxsuite screens examples/printing/PRINT.SLB screens/*.scr
	@tools/demo build/dev/taxsuite

test: deps test-ci test-asan

test-ci:
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS seconds, side by side; prints the executions and crashes of each.
fuzz: deps
	@tools/ensure-packages $(FUZZ_PACKAGES)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run $(FUZZ_SECONDS)

clean:
	rm -rf build
