# make test   install what is missing, build natively (plain and sanitized), run every test
# make run    build and run an example script through engcalc
# make bench  benchmarks, each a ratio against a reference measured in the same run
JOBS ?= $(shell nproc)

.PHONY: test run bench native asan deps-native

deps-native:
	tools/install-deps.sh native

native: deps-native
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

asan: deps-native
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test: native asan
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)

run: native
	build/default/engcalc examples/hydraulic.ecs

bench: native
	cmake --build --preset default --target engcalc_bench -j $(JOBS)
	build/default/engcalc_bench
