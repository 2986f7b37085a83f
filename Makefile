# Common commands. `make run` builds and starts the game; `make test` builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: run release dev test bench format tidy clean

run: release
	./build/release/orveil

release:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test:
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)

bench:
	cmake --preset release -DORVEIL_BENCH=ON
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/*Bench; do $$b; done

format:
	find engine game app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

tidy:
	cmake --preset dev
	run-clang-tidy -p build/dev -quiet engine game app

clean:
	rm -rf build
