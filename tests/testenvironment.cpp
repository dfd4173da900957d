// Linked into every test binary by the CMake function that adds a test: pins the locale before main and
// before any static object of the test's own files, and gives a desktop-less run the runtime folder that
// every Qt GUI application asks for. Without XDG_RUNTIME_DIR Qt makes one in TMPDIR and leaves it there;
// this one goes with the binary.
#include "testenvironment.h"

#include <QFile>

#include <optional>

namespace {

struct TestEnvironment {
    std::optional<TestTemporaryDir> runtime;

    TestEnvironment() {
        TestLocalePin();
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime.emplace();
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
    }
};

// The first priority open to programs: made before every static object without one, whatever the order of
// the binary's object files. Qt keeps the system locale that it reads first, so it must be pinned by then.
[[gnu::init_priority(101)]] const TestEnvironment environment;

} // namespace
