# SPDX-License-Identifier: MIT
# make run     : install what is missing, build the program alone and start it
# make test    : install what is missing, build and run every test
# make package : install what is missing, build the Debian package in build-package/
# make web     : build the browser edition, a self-contained build-web/index.html
# make web-run : serve build-web/ on 127.0.0.1 and print its address
BUILD ?= build
PACKAGE_BUILD ?= build-package
CMAKE_FLAGS ?=
ifeq ($(CI),true)
# In CI a warning in our own code fails the build.
CMAKE_FLAGS += -DKALVADUR_WERROR=ON
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WEB_PORT ?= 8000

.PHONY: all deps configure build run test package ci-extras web web-run clean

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
# and a short run of each fuzzer; then the core built, tested and compared
# byte for byte on other processors, compilers and systems.
ci-extras:
	scripts/ci-extras.sh
	scripts/cross-check.sh

web:
	@scripts/web-build.sh build-wasm build-web

web-run: web
	@echo "Kalvadur in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) build-*
