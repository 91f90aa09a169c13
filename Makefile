# SPDX-License-Identifier: MIT
# make run     : install what is missing, build the program alone and start it
# make test    : install what is missing, build and run every test
# make package : install what is missing, build the Debian package in build-package/
# make web     : build the browser edition, a self-contained build-web/index.html
# make web-run : serve build-web/ on 127.0.0.1 and print its address
# make windows : build the program for Windows, its ZIP and installer in build-windows/
#
# Each builds through a preset of CMakePresets.json (cmake --list-presets), so
# `cmake --preset default && cmake --build --preset default && ctest --preset default`
# does what `make test` does, without the packages.
CMAKE_FLAGS ?=
# In CI a warning in our own code fails the build, and so does a test that
# finds a tool missing.
PRESET := $(if $(filter true,$(CI)),ci,default)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WEB_PORT ?= 8000

.PHONY: all deps configure build run test package ci-extras web web-run windows clean

all: build

deps:
	@scripts/install-deps.sh test

# The tests' folders (build/, build-ci/) are theirs alone: `make run` builds in
# build-program/, so neither reconfigures the other's cache.
configure: deps
	cmake --preset $(PRESET) $(CMAKE_FLAGS)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory ci-extras
endif

# The program only: no tests or benchmarks to configure or build.
run:
	@scripts/install-deps.sh run
	cmake --preset program $(CMAKE_FLAGS)
	cmake --build --preset program -j $(JOBS)
	build-program/Kalvadur

# A release build of its own, so that its settings never reach the test build.
package:
	@scripts/install-deps.sh package
	cmake --preset package $(CMAKE_FLAGS)
	cmake --build --preset package -j $(JOBS)
	cpack --preset package

# In CI: the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# a short run of each fuzzer and the benchmarks built; then the core built,
# tested and compared byte for byte on other processors, compilers and systems.
ci-extras:
	scripts/ci-extras.sh
	scripts/cross-check.sh

web:
	@scripts/web-build.sh

web-run: web
	@echo "Kalvadur in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web

windows:
	@JOBS=$(JOBS) scripts/windows-build.sh

clean:
	rm -rf build build-*
