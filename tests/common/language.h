// A window test in another language: the catalogue the build compiled, installed as the suite
// installs it at start, and English again at the end of the test's scope.
#pragma once

#include "platform/system/translation.h"

#include <QString>
#include <QtTest>

namespace velmora::test {

class Language {
public:
    explicit Language(const QString& language) {
        ok_ = installTranslation(language, QStringLiteral(VELMORA_BUILD_DIR));
    }
    ~Language() { installTranslation({}); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool installed() const { return ok_; }

private:
    bool ok_ = false;
};

// The language a test runs its windows in: VELMORA_TEST_LANGUAGE ("de"), or English.
inline QString testLanguage() {
    return qEnvironmentVariable("VELMORA_TEST_LANGUAGE");
}

} // namespace velmora::test
