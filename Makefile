# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test deps build-release build-debug build-asan build-fuzz fuzz clean

deps:
	@scripts/install-deps.sh

build-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDUGVANE_TESTS=OFF -DDUGVANE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/release -j $(JOBS) --target dugvane

run: build-release
	build/release/src/dugvane

build-debug: deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DDUGVANE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build/debug -j $(JOBS)

build-asan: deps
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DDUGVANE_WERROR=ON -DDUGVANE_SANITIZE=ON -DDUGVANE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/asan -j $(JOBS)

# Every test, then every test again under AddressSanitizer and UBSan.
# The sanitizer runtime of GCC 12 takes a thread-local block of a library
# loaded late for an old C library's when its address ends in 16 within its
# page, and records a range read from the two words before it; the leak check
# at exit then scans that range and crashes ("Tracer caught signal 11"),
# once in a while, by where the block happened to land. It records no such
# blocks here, so they are not searched for pointers.
ASAN_TEST_OPTIONS = detect_leaks=1:intercept_tls_get_addr=0
test: build-debug build-asan
	cd build/debug && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build/asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$(ASAN_TEST_OPTIONS) UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The libFuzzer harnesses, with the core library instrumented, each run for
# FUZZ_SECONDS on its seed corpus: make fuzz FUZZ_SECONDS=300
FUZZ_SECONDS ?= 60
build-fuzz:
	@scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUGVANE_FUZZ=ON -DDUGVANE_TESTS=OFF -DDUGVANE_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/fuzz -j $(JOBS) --target fuzzers

fuzz: build-fuzz
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
