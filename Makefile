# make run  : install what is missing, build and start the program
# make test : install what is missing, build and run every test
BUILD ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
# In CI a warning in our own code fails the build.
CMAKE_FLAGS += -DKALVADUR_WERROR=ON
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test ci-extras clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/Kalvadur

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory ci-extras
endif

# In CI: the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzzer; then the core built, tested and compared
# byte for byte on other processors, compilers and systems.
ci-extras:
	scripts/ci-extras.sh
	scripts/cross-check.sh

clean:
	rm -rf $(BUILD) build-*
