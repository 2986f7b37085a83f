# Common commands. `make run` builds and starts the game; `make test` builds and runs every test.
JOBS ?= $(shell nproc)

SOURCES = find engine game app tests bench fuzz \( -name '*.h' -o -name '*.cpp' \)

.PHONY: run release dev test test-sanitize test-release test-thread format-check bench fuzz format tidy clean

run: release
	./build/release/orveil

release:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# Every test, in the sanitizer build and in the Release build players run, and the unit tests under
# ThreadSanitizer; formatting first.
test: format-check test-sanitize test-release test-thread

test-sanitize:
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)

test-release:
	cmake --preset ci-release
	cmake --build --preset ci-release -j $(JOBS)
	ctest --preset ci-release -j $(JOBS)

test-thread:
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 ./build/tsan/tests/orveil_tests --gtest_brief=1

format-check:
	$(SOURCES) | xargs clang-format --dry-run -Werror

bench:
	cmake --preset release -DORVEIL_BENCH=ON
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/*Bench; do $$b; done

# Fuzzes each target of fuzz/ with libFuzzer for FUZZ_SECONDS, in its own clang build with AddressSanitizer
# (clang 14 cannot build our coroutines with UndefinedBehaviorSanitizer: "Cannot represent a difference across
# sections").
# New inputs go to build/fuzz/corpus/<Target>; the seeds in fuzz/corpus/<Target> are only read. A crash
# leaves its input as build/fuzz/crash-* and stops the run.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = $(notdir $(basename $(wildcard fuzz/*Fuzz.cpp)))

fuzz:
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address \
		-DORVEIL_SANITIZE=OFF -DORVEIL_TESTS=OFF -DORVEIL_BENCH=OFF -DORVEIL_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	set -e; for t in $(FUZZ_TARGETS); do \
		mkdir -p build/fuzz/corpus/$$t; \
		echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
		build/fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=build/fuzz/ build/fuzz/corpus/$$t fuzz/corpus/$$t; \
	done

format:
	$(SOURCES) | xargs clang-format -i

tidy:
	cmake --preset dev
	run-clang-tidy -p build/dev -quiet engine game app

clean:
	rm -rf build
