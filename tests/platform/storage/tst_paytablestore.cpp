// The player's pay table files: saved and read back alike, named so that no name leads out of
// their folder, a bad file listed as unusable among good ones without stopping the rest, a
// crowded folder read only so far, and every save or delete that fails told.
#include "core/odds/paytablefile.h"
#include "platform/storage/paytablestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace velmora;

namespace {

// An id that findBuiltInMachine does not know gives a default-built machine instead of a null
// dereference, so a misspelt id surfaces in the checks that follow. That fallback is static
// because the function returns a reference, which has to outlive the call.
const VideoPokerMachine& preset(const char* id) {
    static const VideoPokerMachine none;
    const VideoPokerMachine* machine = findBuiltInMachine(id);
    return machine ? *machine : none;
}

// The Qt checks work by a plain return, so this helper has to be void, and a failure here leaves
// the helper but not the test that called it. The failure is still recorded. The file is closed as
// `file` goes out of scope, so the content is on hand for a reader once this returns.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// Hidden and system entries are asked for as well as folders, so a leftover temporary file, a
// stray folder or a broken link would spoil the comparisons made with this list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestPayTableStore : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    // Qt Test runs this first and then fileNames() once per row. The pairing is by the _data
    // suffix, so the two must be renamed together.
    void fileNames_data();
    void fileNames();
    void badFilesListedAmongGood();
    void crowdedFolderReadSoFar();
    void failedSaveTold_data();
    void failedSaveTold();
    void deleteTable();
};

void TestPayTableStore::roundTrip() {
    QTemporaryDir dir;
    // Neither of the two folder levels exists yet, so the save has to make both.
    const QString folder = dir.filePath(QStringLiteral("velmora-casino/paytables"));
    QCOMPARE(listPayTables(folder).tables.size(), std::size_t(0)); // no folder yet: no tables

    VideoPokerMachine table = preset("jacks-9-6");
    QCOMPARE(table.lineCount(), 9);
    // Row 3 is moved away from the preset, 8 times one to five coins, so the comparison after
    // reading back cannot be met by the built-in table.
    table.pays[3] = {8, 16, 24, 32, 40}; // full house 8
    // The outer spaces are dropped, and the inner spaces and the slash each become a dash: "My 8/6
    // table" gives My-8-6-table.json.
    const PayTableSaved saved = savePayTable(folder, QStringLiteral("  My 8/6 table "), table);
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.path, folder + QStringLiteral("/My-8-6-table.json"));

    PayTableListing listing = listPayTables(folder);
    QCOMPARE(listing.tables.size(), std::size_t(1));
    QVERIFY(!listing.truncated);
    QCOMPARE(listing.tables[0].path, saved.path);
    QVERIFY2(listing.tables[0].machine, qPrintable(listing.tables[0].error));
    // This refers into `listing`, so it must not be used once `listing` is assigned again further
    // down.
    const VideoPokerMachine& back = *listing.tables[0].machine;
    QCOMPARE(back.name, std::string("My 8/6 table"));
    // The id comes from the file's name without .json, while the name above keeps its slash and
    // spaces.
    QCOMPARE(back.id, std::string("My-8-6-table"));
    QCOMPARE(int(back.family), int(table.family));
    QVERIFY(back.pays == table.pays);

    // Saved again under the name: replaced whole, nothing left beside it.
    table.pays[4] = {5, 10, 15, 20, 25};
    // Without the outer spaces the name still leads to the same file, which makes this a
    // replacement and not a second table.
    QVERIFY(savePayTable(folder, QStringLiteral("My 8/6 table"), table).ok());
    listing = listPayTables(folder);
    QCOMPARE(listing.tables.size(), std::size_t(1));
    QVERIFY(listing.tables[0].machine && listing.tables[0].machine->pays == table.pays);
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("My-8-6-table.json")});
}

void TestPayTableStore::fileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");  // empty: the name cannot be saved under
    QTest::addColumn<QString>("shown"); // the name the table is saved with
    QTest::newRow("plain") << "Jacks 9/6 short"
                           << "Jacks-9-6-short.json"
                           << "Jacks 9/6 short";
    // A run of characters that cannot stay becomes one dash, and a run at the start is dropped:
    // "../../" vanishes and the slash before passwd turns into the dash. The name shown to the
    // player is kept as typed.
    QTest::newRow("up and out") << "../../etc/passwd"
                                << "etc-passwd.json"
                                << "../../etc/passwd";
    QTest::newRow("absolute") << "/tmp/x"
                              << "tmp-x.json"
                              << "/tmp/x";
    QTest::newRow("backslashes") << "a\\b\\..\\c"
                                 << "a-b-c.json"
                                 << "a\\b\\..\\c";
    // The dot is replaced like other punctuation before .json is added, so the typed extension
    // becomes part of the stem.
    QTest::newRow("its own extension") << "table.json"
                                       << "table-json.json"
                                       << "table.json";
    // The leading dash goes, so the file cannot be taken for an option on a command line; the
    // space and two dashes in the middle shrink to one.
    QTest::newRow("option-like") << "-rf --all"
                                 << "rf-all.json"
                                 << "-rf --all";
    // Here the shown name changes too: the tab and the line break turn into spaces, and the \x01
    // and the outer spaces go. In the literal, \t is followed by "here" and \n by "now".
    QTest::newRow("controls") << " tab\there\nnow\x01 "
                              << "tab-here-now.json"
                              << "tab here now";
    QTest::newRow("underscore kept") << "my_table"
                                     << "my_table.json"
                                     << "my_table";
    // U+1D400 lies outside the 16-bit range and is stored as a surrogate pair, so a check made on
    // single QChars would not see it as a letter.
    QTest::newRow("letters of any script")
        << QStringLiteral("Покер 9/6 \U0001D400") << QStringLiteral("Покер-9-6-\U0001D400.json")
        << QStringLiteral("Покер 9/6 \U0001D400");
    // Cut by whole characters: 60 of them, each two UTF-16 units here.
    QString bold;
    for (int i = 0; i < 70; ++i)
        bold += QStringLiteral("\U0001D400");
    // The 70 characters make 140 units, and left(120) keeps 60 whole pairs. The cut applies to the
    // shown name as well as to the file's. In UTF-8 the stem is 240 bytes, 245 with .json, within
    // the usual limit of 255 for a file name.
    QTest::newRow("long") << bold << bold.left(120) + ".json" << bold.left(120);
    // Nothing usable is left, so the expected file is empty. The shown column is not looked at in
    // such a row, as the test returns before reaching it.
    QTest::newRow("dots only") << ".."
                               << ""
                               << "";
    QTest::newRow("slashes only") << "///"
                                  << ""
                                  << "";
    QTest::newRow("blank") << "   "
                           << ""
                           << "";
}

// Whatever the name, the file is in the folder, or nothing is written.
void TestPayTableStore::fileNames() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(payTableFileName(name), file);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/paytables"));
    const PayTableSaved saved = savePayTable(folder, name, preset("bonus-8-5"));
    if (file.isEmpty()) {
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error.contains(QLatin1String("no letter or digit")),
                 qPrintable(saved.error));
        // Looking at the top folder shows that a refused name does not even create `a` or
        // `paytables`.
        QCOMPARE(filesIn(dir.path()), QStringList{});
        return;
    }
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(filesIn(folder), QStringList{file});
    // A name that climbed one level would leave its file here, beside the paytables folder.
    QCOMPARE(filesIn(dir.filePath(QStringLiteral("a"))), QStringList{"paytables"});
    const PayTableListing listing = listPayTables(folder);
    QCOMPARE(listing.tables.size(), std::size_t(1));
    QVERIFY2(listing.tables[0].machine, qPrintable(listing.tables[0].error));
    QCOMPARE(QString::fromStdString(listing.tables[0].machine->name), shown);
}

// One bad file among good ones: it is listed with what is wrong, the others are read.
void TestPayTableStore::badFilesListedAmongGood() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    // The names start with a to f because the listing is compared by position with `problems`
    // below; a file added here needs its entry at the matching place.
    writeFile(dir.filePath(QStringLiteral("a-good.json")),
              QByteArray::fromStdString(payTableJson(preset("jacks-9-6"))));
    writeFile(dir.filePath(QStringLiteral("b-not-json.json")), "{ \"family\": ");
    writeFile(dir.filePath(QStringLiteral("c-unknown-family.json")),
              "{\"family\": \"jaks-or-better\", \"pays\": {}}");
    // Ten bytes over the limit, and blanks throughout, so the expected complaint is about size and
    // not about the JSON.
    writeFile(dir.filePath(QStringLiteral("d-huge.json")),
              QByteArray(int(MaxPayTableFileBytes) + 10, ' '));
    // A FIFO nobody writes to: reading it would wait for ever.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("e-fifo.json"))).constData(), 0600),
        0);
    writeFile(dir.filePath(QStringLiteral("f-good.json")),
              QByteArray::fromStdString(payTableJson(preset("deuces-nsu"))));
    // This one must not be listed at all: seven entries are in the folder and six are expected.
    writeFile(dir.filePath(QStringLiteral("notes.txt")), "not a table");

    const PayTableListing listing = listPayTables(folder);
    QCOMPARE(listing.tables.size(), std::size_t(6));
    // An empty string marks a table that must be usable. The others are searched for within the
    // error, so text around them does no harm.
    const QStringList problems = {QString(),
                                  "b-not-json.json: not JSON",
                                  "c-unknown-family.json: unknown family",
                                  "d-huge.json: too big",
                                  "e-fifo.json: not a pay table file: it is a FIFO",
                                  QString()};
    for (std::size_t i = 0; i < listing.tables.size(); ++i) {
        const StoredPayTable& table = listing.tables[i];
        if (problems[int(i)].isEmpty()) {
            QVERIFY2(table.machine, qPrintable(table.error));
            continue;
        }
        QVERIFY(!table.machine);
        QVERIFY2(table.error.contains(problems[int(i)]), qPrintable(table.error));
    }
    // The table was written from the deuces-nsu preset, yet its id is the file's name.
    QCOMPARE(listing.tables[5].machine->id, std::string("f-good"));
}

void TestPayTableStore::crowdedFolderReadSoFar() {
    QTemporaryDir dir;
    const QByteArray text = QByteArray::fromStdString(payTableJson(preset("jacks-8-5")));
    // Five files more than the limit, with numbers padded to three digits: t000.json, t001.json
    // and so on.
    for (int i = 0; i < MaxStoredPayTables + 5; ++i)
        writeFile(dir.filePath(QStringLiteral("t%1.json").arg(i, 3, 10, QLatin1Char('0'))), text);
    const PayTableListing listing = listPayTables(dir.path());
    QCOMPARE(int(listing.tables.size()), MaxStoredPayTables);
    QVERIFY(listing.truncated);
    // The last table kept is a usable one, so reaching the limit does not leave a half-read entry
    // at the end.
    QVERIFY(listing.tables.back().machine);
}

void TestPayTableStore::failedSaveTold_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("told");
    // The first column selects the set-up in failedSaveTold() by its exact text; a string not
    // matched there ends in the branch for the absurd pay.
    QTest::newRow("folder under a file") << "file in the way"
                                         << "its folder cannot be made";
    QTest::newRow("a folder in the table's place") << "folder in the place"
                                                   << "something other than a file";
    // The range is spelt out in digits here while the test uses MaxLinePay + 1, so a changed limit
    // has to be followed in this text.
    QTest::newRow("pay out of range") << "absurd pay"
                                      << "outside 0 to 1000000";
}

// A save that cannot be done says so, naming the file, and leaves what was there.
void TestPayTableStore::failedSaveTold() {
    QFETCH(QString, problem);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("paytables"));
    VideoPokerMachine table = preset("jacks-9-6");
    if (problem == QLatin1String("file in the way")) {
        // `data` is a plain file, so data/paytables cannot be created beneath it.
        writeFile(dir.filePath(QStringLiteral("data")), "a file, not a folder");
        folder = dir.filePath(QStringLiteral("data/paytables"));
    } else if (problem == QLatin1String("folder in the place")) {
        // Mine.json becomes a folder with something in it; the inner folder is looked for at the
        // end to show that the failed save removed nothing.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Mine.json/inside")));
    } else {
        // One past the limit, in the last of the five columns of the first row; the other pays
        // stay valid.
        table.pays[0][4] = MaxLinePay + 1;
    }
    const PayTableSaved saved = savePayTable(folder, QStringLiteral("Mine"), table);
    QVERIFY(!saved.ok());
    // The path is filled in on failure too, which lets the error be checked for the file it names.
    QCOMPARE(saved.path, folder + QStringLiteral("/Mine.json"));
    QVERIFY2(saved.error.contains(saved.path) && saved.error.contains(told),
             qPrintable(saved.error));
    if (problem == QLatin1String("folder in the place"))
        QVERIFY(QFileInfo(folder + QStringLiteral("/Mine.json/inside")).isDir());
    else
        QVERIFY(!QFileInfo::exists(saved.path));
}

void TestPayTableStore::deleteTable() {
    QTemporaryDir dir;
    const PayTableSaved saved =
        savePayTable(dir.path(), QStringLiteral("Gone soon"), preset("joker-kings"));
    QVERIFY(saved.ok());
    // A link to the table goes, not the file it leads to.
    const QString link = dir.filePath(QStringLiteral("link.json"));
    // The link has to be deleted while its target still exists, or the check that the table
    // survived would prove nothing.
    QVERIFY(QFile::link(saved.path, link));
    // An empty string means the delete succeeded; otherwise the string holds the reason.
    QCOMPARE(deletePayTable(link), QString());
    QVERIFY(QFileInfo::exists(saved.path));
    QCOMPARE(deletePayTable(saved.path), QString());
    QVERIFY(listPayTables(dir.path()).tables.empty());
    // A second delete of the same path is a failure that is told, not a silent success.
    const QString again = deletePayTable(saved.path);
    QVERIFY2(again.contains(saved.path) && again.contains(QLatin1String("No such file")),
             qPrintable(again));
}

// The tests run under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPayTableStore)
#include "tst_paytablestore.moc"
