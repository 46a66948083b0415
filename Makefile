# The two everyday commands: `make run` opens the application, `make test` runs every test.
# Both install missing Debian packages first, then configure and build.

# Every build folder and its settings are CMakePresets.json's (the sanitizers' and the Windows ones
# included); BUILD_DIR is the dev preset's. The tests' own environment is set where each is registered.
BUILD_DIR = build
JOBS ?= $(shell nproc)
# CI sets WERROR=ON: a warning then fails the build. CMake runs on every call, so the flag
# reaches a build folder that already exists.
WERROR ?= OFF
CMAKE_FLAGS = -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
SOURCES = $(shell git ls-files '*.cpp' '*.h')
SCRIPTS = $(shell git ls-files '*.sh') .ci/run

.PHONY: run test build deps configure clean bench soak sanitize fuzz clang-check clazy format format-check shellcheck \
	windows windows-test windows-server-check windows-ci

run: build
	$(BUILD_DIR)/src/app/zelvar $(ARGS)

# Twice as many tests at once as processors: the build hands each busy test a processor of its
# own, and a test that only waits on timers and peers takes none (cmake/ZelvarTesting.cmake).
test: build
	ctest --preset dev -j $$(( $(JOBS) * 2 ))

build: configure
	cmake --build --preset dev -j $(JOBS)

configure: deps
	cmake --preset dev $(CMAKE_FLAGS) >/dev/null

deps:
	./scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)

# Benchmarks in an optimised build of their own, printed as one table.
bench: deps
	ZELVAR_EXTRA_PACKAGES="libbenchmark-dev wrk xdotool" ./scripts/install-deps.sh
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	./bench/run.sh build-release

# A day at the stand, outside the suite: SOAK_VISITORS scripted visitors (a third of them with
# speech on) through one stand, its memory, threads and open files flat after the warm-up.
SOAK_VISITORS ?= 2000
soak: build
	QT_QPA_PLATFORM=offscreen:configfile=tests/support/stand_screen.json \
		$(BUILD_DIR)/tests/app/stand_soak $(SOAK_VISITORS)

# The whole test suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
sanitize: deps
	cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, built with clang and libFuzzer.
FUZZ_SECONDS ?= 30
# Large enough for a reply at the client's 64 KiB limit and for deeply nested JSON;
# libFuzzer's own default (4096 bytes) cannot reach either.
FUZZ_MAX_LEN ?= 262144
FUZZERS = fuzz_reply_reader fuzz_field_parsing fuzz_request_reader fuzz_stats_batch
fuzz: deps
	ZELVAR_EXTRA_PACKAGES="clang libclang-rt-14-dev" ./scripts/install-deps.sh
	cmake --preset fuzz $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target $(FUZZERS)
	set -e; passed=0; for target in $(FUZZERS); do \
		mkdir -p build-fuzz/corpus/$$target; \
		echo "fuzzing $$target for $(FUZZ_SECONDS) s"; \
		build-fuzz/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 \
			-artifact_prefix=build-fuzz/$$target- build-fuzz/corpus/$$target fuzz/corpus/$$target \
			> build-fuzz/$$target.log 2>&1 || { tail -n 60 build-fuzz/$$target.log; exit 1; }; \
		grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' build-fuzz/$$target.log; \
		passed=$$((passed + 1)); \
	done; echo "fuzz: $$passed passed, 0 failed"

# The whole tree, tests included, with clang and optimised: its warnings are not GCC's.
clang-check: deps
	ZELVAR_EXTRA_PACKAGES="clang" ./scripts/install-deps.sh
	cmake --preset clang-release $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset clang-release -j $(JOBS)

# Clazy's checks of Qt usage at level 2 over the whole tree, tests included: each finding is a
# compiler warning, so with WERROR=ON (as in CI) any finding fails the build. A finding that is
# right where it stands is suppressed there, with the reason.
clazy: deps
	ZELVAR_EXTRA_PACKAGES="clazy clang" ./scripts/install-deps.sh
	cmake --preset clazy $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset clazy -j $(JOBS)

# The house style, from .clang-format: applied, or checked without changing anything.
format:
	ZELVAR_EXTRA_PACKAGES="clang-format" ./scripts/install-deps.sh
	clang-format -i $(SOURCES)

format-check:
	ZELVAR_EXTRA_PACKAGES="clang-format" ./scripts/install-deps.sh
	clang-format --dry-run --Werror $(SOURCES)

shellcheck:
	ZELVAR_EXTRA_PACKAGES="shellcheck" ./scripts/install-deps.sh
	shellcheck $(SCRIPTS)

# Windows, cross-built here from Debian's packages and run under Wine. Qt for Windows is built
# from Debian's qt6-base source once (about 40 minutes) into a cache outside the tree.
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis dpkg-dev tcl
WINDOWS_QT = ./scripts/windows/build-qt.sh

# The installer: build-windows/zelvar-<version>-win64.exe.
windows: deps
	ZELVAR_EXTRA_PACKAGES="$(WINDOWS_PACKAGES)" ./scripts/install-deps.sh
	qt=$$($(WINDOWS_QT) | tail -n 1) && cmake --preset windows -DZELVAR_WINDOWS_QT=$$qt $(CMAKE_FLAGS)
	cmake --build --preset windows -j $(JOBS)
	cd build-windows && cpack -G NSIS

# The whole suite built for Windows and run through Wine, under Xvfb.
windows-test: build
	ZELVAR_EXTRA_PACKAGES="$(WINDOWS_PACKAGES)" ./scripts/install-deps.sh
	qt=$$($(WINDOWS_QT) | tail -n 1) && cmake --preset windows-tests -DZELVAR_WINDOWS_QT=$$qt $(CMAKE_FLAGS)
	cmake --build --preset windows-tests -j $(JOBS)
	./scripts/windows/run-tests.sh build-windows-tests -j $(JOBS)

# No Qt needed, minutes: the scoring core, the wire format, zelvar-server and the stand's voice
# cross-built with MinGW; zelvar-server.exe checked under Wine against the Linux build, and the
# voice speaking each language and playing through the wave-out API.
windows-server-check: build
	ZELVAR_EXTRA_PACKAGES="$(WINDOWS_PACKAGES)" ./scripts/install-deps.sh
	cmake --preset windows-server $(CMAKE_FLAGS)
	cmake --build --preset windows-server -j $(JOBS)
	xvfb-run -a python3 tests/windows/check_server.py build-windows-server/src/server/zelvar-server.exe \
		$(BUILD_DIR)/src/server/zelvar-server
	xvfb-run -a python3 tests/windows/check_speech.py build-windows-server/tests/windows/speech_check.exe \
		build-windows-server

# What CI runs for Windows: the server check always, the whole suite when Qt for Windows is cached.
windows-ci: windows-server-check
	@if $(WINDOWS_QT) --cached >/dev/null; then $(MAKE) windows-test; \
	else echo "windows-test skipped: no Qt for Windows cached on this machine (make windows builds it)"; fi
