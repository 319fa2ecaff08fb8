# The set-up commands: `make run` and `make test`. Both install what is missing first.
# `make test` runs every test twice: in build/, and in build-san/ under AddressSanitizer
# and UndefinedBehaviorSanitizer (clang), where a fixed fuzzing run of every fuzz target is
# among the tests. Tests run in parallel on every core, each with a time limit.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVAN_BENCH=OFF
SAN_DIR ?= build-san
SAN_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVAN_SANITIZE=ON -DORVAN_FUZZ=ON -DORVAN_BENCH=OFF
# Any report stops the run: leaks included, errors of both sanitizers fatal.
SAN_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
          UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# `make install`: where to, and an optional staging root (DESTDIR=/tmp/stage).
PREFIX ?= /usr/local
DESTDIR ?=
# Inputs per fuzz target on every test run, and seconds per target for `make fuzz-long`.
FUZZ_RUNS ?= 30000
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure --parallel $(JOBS) --timeout 600

.PHONY: all deps configure build run test test-sanitized configure-san build-san fuzz fuzz-long bench \
        install uninstall package clean

all: build

deps:
	@sh tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/app/orvan

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen $(CTEST)
	@$(MAKE) --no-print-directory test-sanitized

configure-san: deps
	@CC=clang CXX=clang++ cmake -S . -B $(SAN_DIR) -G Ninja $(SAN_FLAGS) -DORVAN_FUZZ_RUNS=$(FUZZ_RUNS) >/dev/null

build-san: configure-san
	@cmake --build $(SAN_DIR)

test-sanitized: build-san
	cd $(SAN_DIR) && $(SAN_ENV) $(CTEST)

fuzz: build-san
	@sh fuzz/run $(SAN_DIR) runs $(FUZZ_RUNS)

fuzz-long: build-san
	@sh fuzz/run $(SAN_DIR) seconds $(FUZZ_SECONDS)

bench: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DORVAN_BENCH=ON >/dev/null
	@cmake --build $(BUILD_DIR)
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The programs, launcher entry, icons, AppStream file, manual pages and bash completion
# (data/CMakeLists.txt lists them). installed-files.txt keeps the list for `make uninstall`
# (CMake's own install_manifest.txt is rewritten by every install, the tests' included).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip
	sed 's|^|$(DESTDIR)|' $(BUILD_DIR)/install_manifest.txt > $(BUILD_DIR)/installed-files.txt

# Removes every file of the last `make install` (its folders stay).
uninstall:
	@[ -f $(BUILD_DIR)/installed-files.txt ] || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	@while IFS= read -r f || [ -n "$$f" ]; do rm -fv "$$f"; done < $(BUILD_DIR)/installed-files.txt
	@rm -f $(BUILD_DIR)/installed-files.txt

# orvan_VERSION_ARCH.deb in this folder: `sudo apt install ./orvan_*.deb`.
package: build
	cd $(BUILD_DIR) && cpack -G DEB
	cp $(BUILD_DIR)/orvan_*.deb .

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR)
