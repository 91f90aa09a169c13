# make run  : install what is missing, build and start the program
# make test : install what is missing, build and run every test
# make web     : build the browser edition, a self-contained build-web/index.html
# make web-run : serve build-web/ on 127.0.0.1 and print its address
BUILD ?= build
CMAKE_FLAGS ?=
ifeq ($(CI),true)
# In CI a warning in our own code fails the build.
CMAKE_FLAGS += -DKALVADUR_WERROR=ON
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WEB_PORT ?= 8000

.PHONY: all deps configure build run test ci-extras web web-run clean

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

web:
	@scripts/web-build.sh build-wasm build-web

web-run: web
	@echo "Kalvadur in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web

clean:
	rm -rf $(BUILD) build-*
