// LibraryLoader: a library there gives its symbols, a missing library or symbol says why.
#include "platform/system/libraryloader.h"

#include <QtTest>

#include <cstring>

using namespace velmora;

// Each test builds its own loader, so no failure text or loaded state carries over between them.
class TestLibraryLoader : public QObject {
    Q_OBJECT

private slots:
    void resolvesSymbolsOfALoadedLibrary() {
        LibraryLoader libc("libc.so.6");
        QVERIFY(libc.load());
        // A lookup by name cannot check types, so this pointer must match the real strlen
        // signature.
        std::size_t (*length)(const char*) = nullptr;
        QVERIFY(libc.resolve(length, "strlen"));
        QCOMPARE(length("velmora"), std::size_t(7));
        QCOMPARE(libc.failure(), std::string());
    }

    void missingSymbolIsNamed() {
        LibraryLoader libc("libc.so.6");
        void (*none)() = nullptr;
        // No load() comes first: resolve is called straight on a new loader.
        QVERIFY(!libc.resolve(none, "velmora_no_such_symbol"));
        QVERIFY(none == nullptr);
        QVERIFY(libc.failure().find("velmora_no_such_symbol") != std::string::npos);
    }

    void missingLibraryFailsEveryTime() {
        LibraryLoader missing("libvelmora-no-such-library.so.0");
        QVERIFY(!missing.load());
        QVERIFY(!missing.load());
        // The running process already has strlen, and glibc searches it when given a null handle,
        // so a null result shows the failed load stops the lookup.
        QVERIFY(missing.symbol("strlen") == nullptr);
        QVERIFY(missing.failure().find("libvelmora-no-such-library.so.0") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestLibraryLoader)
#include "tst_libraryloader.moc"
