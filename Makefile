# The two commands every user needs: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
CTEST ?= ctest

.PHONY: run test bench fuzz bootstrap build build-asan clean package windows windows-package web web-run web-package web-test soak release release-check chroot-check deb-check

# What each command installs first (scripts/bootstrap LIST...: the lists of
# scripts/packages): only what it builds and runs. `make bootstrap`
# installs every list.
NEEDS_TEST := build ui qt e2e package windows web webtest fuzz
NEEDS_BENCH := build qt bench windows web webtest
NEEDS_RUN := build qt
NEEDS_PACKAGE := build qt package
NEEDS_WINDOWS := build windows
NEEDS_WEB := build web
NEEDS_WEB_TEST := build qt web webtest
NEEDS_FUZZ := build fuzz
NEEDS_RELEASE := build qt package windows web release

run: build
	@scripts/run-zeitel build/default

test:
	@scripts/bootstrap $(NEEDS_TEST)
	$(CMAKE) --preset default
	$(CMAKE) --build --preset default -j $(JOBS)
	$(CTEST) --preset default -j $(JOBS)
	$(CMAKE) --preset asan
	$(CMAKE) --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan -j $(JOBS)
	$(CMAKE) --preset windows
	$(CMAKE) --build --preset windows -j $(JOBS)
	$(CTEST) --preset windows -j $(JOBS)
	$(CMAKE) --preset web
	$(CMAKE) --build --preset web -j $(JOBS)
	$(CTEST) --preset web -j $(JOBS)
	$(CMAKE) --preset fuzz
	$(CMAKE) --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzz build/fuzz --bounded

# The Windows figures need the windows build (as `make windows` makes it)
# beside the bench one; they are measured under Wine. The browser figures
# need the web build's site (build/wasm/web); they are measured in headless
# Chromium.
bench:
	@scripts/bootstrap $(NEEDS_BENCH)
	$(CMAKE) --preset bench
	$(CMAKE) --build --preset bench -j $(JOBS)
	$(CMAKE) --preset windows
	$(CMAKE) --build --preset windows -j $(JOBS)
	$(CMAKE) --preset web
	$(CMAKE) --build --preset web --target zeitel_web_site -j $(JOBS)
	@scripts/run-bench build/bench

# Every fuzz target for FUZZ_SECONDS; FUZZ_MERGE=1 keeps what adds coverage
# in the seed corpora of fuzz/corpus/.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/bootstrap $(NEEDS_FUZZ)
	$(CMAKE) --preset fuzz
	$(CMAKE) --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzz build/fuzz --seconds $(FUZZ_SECONDS) $(if $(FUZZ_MERGE),--merge)

# A Debian package of the installed layout: build/default/zeitel_*.deb
package:
	@scripts/bootstrap $(NEEDS_PACKAGE)
	$(CMAKE) --preset default
	$(CMAKE) --build --preset default -j $(JOBS)
	$(CMAKE) --build --preset default --target package

# The Windows programs, cross-built: build/windows/zeitel.exe and
# build/windows/zeitel-calc.exe.
windows:
	@scripts/bootstrap $(NEEDS_WINDOWS)
	$(CMAKE) --preset windows
	$(CMAKE) --build --preset windows -j $(JOBS)

# What Windows users download: build/windows/zeitel-VERSION-win64.zip and the
# installer build/windows/zeitel-VERSION-win64-setup.exe.
windows-package: windows
	$(CMAKE) --build --preset windows --target windows_package

# Zeitel in the browser: the site in build/web/, a static folder any web
# server can serve (web-run serves it on 127.0.0.1, on a free port it
# prints, with the headers of build/web/_headers).
web:
	@scripts/bootstrap $(NEEDS_WEB)
	$(CMAKE) --preset web
	$(CMAKE) --build --preset web --target zeitel_web_site -j $(JOBS)
	rm -rf build/web
	cp -R build/wasm/web build/web

web-run: web
	node scripts/web-server.mjs --headers build/web/_headers build/web

# The site packed for a static host: build/web/zeitel-VERSION-web.zip.
ZEITEL_VERSION := $(shell sed -n 's/^project.Zeitel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
web-package: web
	$(CMAKE) --build --preset web --target web_package
	cp build/wasm/zeitel-$(ZEITEL_VERSION)-web.zip build/web/

# The web build (Emscripten) and its tests alone, under node and in headless
# Chromium; its comparison with the native zeitel-calc builds that in
# build/default first.
web-test:
	@scripts/bootstrap $(NEEDS_WEB_TEST)
	$(CMAKE) --preset web
	$(CMAKE) --build --preset web -j $(JOBS)
	$(CTEST) --preset web -j $(JOBS)

# The page program's soak at full length: 100,000 random events through
# the page in headless Chromium (`make test` plays 10,000 of them); SOAK_SEED
# picks another stream.
SOAK_EVENTS ?= 100000
SOAK_SEED ?= 20
soak:
	@scripts/bootstrap $(NEEDS_WEB_TEST)
	$(CMAKE) --preset web
	$(CMAKE) --build --preset web -j $(JOBS)
	ZEITEL_SOAK_EVENTS=$(SOAK_EVENTS) ZEITEL_SOAK_SEED=$(SOAK_SEED) \
	  $(CTEST) --preset web -R '^web_soak$$' -V

# Every list.
bootstrap:
	@scripts/bootstrap

build:
	@scripts/bootstrap $(NEEDS_RUN)
	$(CMAKE) --preset default
	$(CMAKE) --build --preset default -j $(JOBS)

# Every artefact of a release in build/release/, with SHA256SUMS: the .deb,
# the Windows ZIP and installer, the web ZIP and the source tarball, built
# from the committed tree with SOURCE_DATE_EPOCH from the last commit, so
# that anyone building the same commit gets the same bytes.
release:
	@scripts/bootstrap $(NEEDS_RELEASE)
	@scripts/release build/release

# The release built twice, from two clones in different folders at
# different times (and under different umasks), compared file by file
# (with diffoscope where it is installed).
release-check:
	@scripts/bootstrap $(NEEDS_RELEASE)
	@scripts/release-check

# `make test` as a new user runs it, in minimal Debian 12 and 13 systems
# (debootstrap, kept in build/chroots/). Needs root. CHROOT_SUITES picks
# the releases.
CHROOT_SUITES ?= bookworm trixie
chroot-check:
	@scripts/bootstrap chroot
	@scripts/chroot-check $(CHROOT_SUITES)

# The release's .deb installed, run, removed and purged in clean Debian 12
# and 13 systems, nothing left behind (piuparts). Needs root.
deb-check: release
	@scripts/bootstrap chroot
	@scripts/deb-check $(wildcard build/release/zeitel_*.deb) $(CHROOT_SUITES)

# Not while a chroot check has something mounted below build/.
clean:
	@! grep -qF " $(CURDIR)/build/" /proc/mounts || \
	  { echo "make clean: something is mounted below build/ (a chroot check running?)" >&2; exit 1; }
	rm -rf build
