# Kalvo: `make run` starts the program, `make test` runs every test.
# Both install what is missing and build first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WIN_BUILD  ?= build-win
JOBS       ?= $(shell nproc)
# Seconds make fuzz fuzzes the .kv reader; CI gives it longer.
FUZZ_SECONDS ?= 30
CMAKE_GEN  := -G Ninja

.PHONY: all deps deps-windows build build-asan run test test-windows fuzz bench package clean

all: build

deps:
	@bash scripts/install-deps.sh

deps-windows:
	@bash scripts/install-deps.sh windows

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

# The sanitizer build is compiled with clang, which builds it unoptimised in
# two thirds of the time GCC takes (GCC builds the everyday build).
$(ASAN_BUILD)/build.ninja: | deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DKALVO_SANITIZE=ON -DKALVO_GUI=OFF >/dev/null

build-asan: deps $(ASAN_BUILD)/build.ninja
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/kalvo ]; then $(BUILD)/bin/kalvo; \
	else $(BUILD)/bin/kalvo-cli calc examples/boliglaan.json; fi

test: build build-asan
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The .kv reader fuzzed for a bounded time in a clang build of its own: a
# search for faults rather than a test that passes or fails the same way
# each time, so its own target, which CI runs beside make test.
fuzz: deps
	@FUZZ_BUILD=$(FUZZ_BUILD) KALVO_FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash fuzz/run.sh

# The engine, kalvo-cli and their tests cross-built for Windows and run under
# Wine; its own target, as the cross compiler and Wine are a large install.
test-windows: deps-windows
	@bash scripts/test-windows.sh $(WIN_BUILD) $(JOBS)

# The Debian package (kalvo_VERSION_ARCH.deb in the build folder).
package: build
	@cd $(BUILD) && cpack -G DEB

bench: deps
	@cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DKALVO_BENCH=ON -DKALVO_GUI=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bin/bench_*; do $$b; done
	@python3 bench/opstart.py build-bench/bin/kalvo-cli

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD) build-bench
