# The two commands every user needs: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
CTEST ?= ctest

.PHONY: run test bench bootstrap build build-asan clean

run: bootstrap build
	@scripts/run-zeitel build/default

test: bootstrap
	$(CMAKE) --preset default
	$(CMAKE) --build --preset default -j $(JOBS)
	$(CTEST) --preset default -j $(JOBS)
	$(CMAKE) --preset asan
	$(CMAKE) --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan -j $(JOBS)

bench: bootstrap
	$(CMAKE) --preset bench
	$(CMAKE) --build --preset bench -j $(JOBS)
	@scripts/run-bench build/bench

bootstrap:
	@scripts/bootstrap

build:
	$(CMAKE) --preset default
	$(CMAKE) --build --preset default -j $(JOBS)

clean:
	rm -rf build
