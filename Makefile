# SPDX-License-Identifier: MIT
# make run     : install what is missing, build the program alone and start it
# make test    : install what is missing, build and run every test
# make package : install what is missing, build the Debian package in build-package/
BUILD ?= build
PACKAGE_BUILD ?= build-package
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test package ci-extras clean

all: build

deps:
	@scripts/install-deps.sh test

# The tests are configured on every time, whatever an earlier configure left
# in the cache, so that `make test` builds every test program it runs.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DKALVADUR_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory ci-extras
endif

# The program only: no tests or benchmarks to configure or build.
run:
	@scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DKALVADUR_TESTS=OFF -DKALVADUR_BENCHMARKS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target kalvadur
	$(BUILD)/Kalvadur

# A release build of its own, so that its settings never reach the test build.
package:
	@scripts/install-deps.sh package
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) -DKALVADUR_TESTS=OFF -DKALVADUR_BENCHMARKS=OFF
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# In CI: the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzzer.
ci-extras:
	scripts/ci-extras.sh

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) build-*
