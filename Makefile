# make test   install what is missing, build natively (plain and sanitized) and for the web,
#             run every test: GoogleTest, the scripted cases, and the browser tests in Chromium
# make run    build the web app and serve it on http://127.0.0.1:$(PORT)/ (PORT: 8000 unless set)
# make bench  benchmarks, each a ratio against a reference measured in the same run
JOBS ?= $(shell nproc)
PORT ?= 8000

.PHONY: test run bench native asan web web-test deps-native deps-web

deps-native:
	tools/install-deps.sh native

deps-web:
	tools/install-deps.sh web

native: deps-native
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

asan: deps-native
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

web: deps-web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# playwright-core, exactly as the lockfile says; it drives the system's Chromium.
node_modules/.package-lock.json: package.json package-lock.json | deps-web
	npm ci --no-audit --no-fund

# The browser tests replay the scripted cases against engcalc, so they need the native build.
web-test: web native node_modules/.package-lock.json
	node --test tests/web/

test: native asan web-test fuzz-short
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)

run: web
	PORT=$(PORT) node platform/web/serve.mjs build/web/site

# The native figures first (the every-float check among them: a minute on many cores), then the
# page's in headless Chromium (bench/web/page_bench.mjs); all of them kept in build/bench.log and
# listed beside their goals at the end (bench/summary.mjs).
BENCH_LOG := build/bench.log
bench: native web node_modules/.package-lock.json
	cmake --build --preset default --target engcalc_bench -j $(JOBS)
	cmake --build --preset default --target engcalc_steam_bench -j $(JOBS)
	: > $(BENCH_LOG)
	node bench/summary.mjs run $(BENCH_LOG) build/default/engcalc_bench
	node bench/summary.mjs run $(BENCH_LOG) build/default/tools/everyfloat/everyfloat --all --threads $(EVERYFLOAT_THREADS) --cpu-goal 900
	node bench/summary.mjs run $(BENCH_LOG) bench/steam_bench.sh build/default
	node bench/summary.mjs run $(BENCH_LOG) node bench/web/page_bench.mjs
	node bench/summary.mjs table $(BENCH_LOG)

# ---- Proof of exactness and robustness --------------------------------------------------
# make everyfloat   NumberText on all 2^32 float patterns against the exact reference, and
#                   the ParseNumber round-trip counts (EVERYFLOAT_THREADS threads)
# make fuzz         each libFuzzer target for FUZZ_SECONDS (fuzz/run.sh TARGET SECONDS: one)
# make soak         a million frames of random events over every screen, sanitizer build
# make test runs the short forms: a seeded every-float sample and a short soak (ctest, both
# builds) and each fuzz target for FUZZ_SHORT_SECONDS, the three side by side.
EVERYFLOAT_THREADS ?= $(JOBS)
FUZZ_SECONDS ?= 600
FUZZ_SHORT_SECONDS ?= 15
FUZZ_TARGETS := parse script screens

# make if97diff   the steam library against python3-iapws over IF97DIFF_STATES seeded states
IF97DIFF_STATES ?= 100000

.PHONY: deps-fuzz fuzz-build fuzz fuzz-short everyfloat soak if97diff

deps-fuzz:
	tools/install-deps.sh fuzz

fuzz-build: deps-fuzz
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DENGCALC_SANITIZE=ON -DENGCALC_FUZZ=ON -DENGCALC_TESTS=OFF -DENGCALC_WERROR=ON
	cmake --build build/fuzz -j $(JOBS)

fuzz: fuzz-build
	for t in $(FUZZ_TARGETS); do fuzz/run.sh $$t $(FUZZ_SECONDS) || exit 1; done

# The short runs go side by side; the logs are shown if a target failed.
fuzz-short: fuzz-build
	pids=; for t in $(FUZZ_TARGETS); do fuzz/run.sh $$t $(FUZZ_SHORT_SECONDS) 2>build/fuzz/$$t.log & pids="$$pids $$!"; done; \
	failed=0; for p in $$pids; do wait $$p || failed=1; done; \
	if [ $$failed -ne 0 ]; then for t in $(FUZZ_TARGETS); do tail -40 build/fuzz/$$t.log; done; exit 1; fi

everyfloat: native
	build/default/tools/everyfloat/everyfloat --all --threads $(EVERYFLOAT_THREADS)

if97diff: native
	build/default/tools/if97diff/if97diff --states $(IF97DIFF_STATES) --seed 20261223 --jobs $(JOBS)

soak: asan
	build/asan/fuzz/soak --frames 1000000

