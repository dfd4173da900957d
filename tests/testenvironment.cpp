// Linked into every test binary by the CMake function that adds a test: pins the locale before main, and
// gives a desktop-less run the runtime folder that every Qt GUI application asks for. Without
// XDG_RUNTIME_DIR Qt makes one in TMPDIR and leaves it there; this one goes with the binary.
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

const TestEnvironment environment;

} // namespace
