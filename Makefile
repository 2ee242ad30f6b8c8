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

test: native asan web-test
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)

run: web
	PORT=$(PORT) node platform/web/serve.mjs build/web/site

bench: native
	cmake --build --preset default --target engcalc_bench -j $(JOBS)
	build/default/engcalc_bench
