// The atomic replace: links followed to the real file, a loop refused, anything but a plain
// file left alone, the mode given, and no new file left beside the target.
#include "core/records/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;

namespace {

// QFile::encodeName gives the file system's byte form of the path, so one string serves symlink,
// stat, replaceFile and followLinks alike.
std::string at(const QTemporaryDir& dir, const char* name) {
    return QFile::encodeName(dir.filePath(name)).toStdString();
}

// A file that cannot be opened reads as "?", which keeps a missing target apart from an empty one
// when a test compares the content.
std::string content(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("?");
}

} // namespace

// Each test makes its own QTemporaryDir, so links, pipes and files left by one data row cannot
// disturb the next.
class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void followsLinksToTheRealFile() {
        QTemporaryDir dir;
        const std::string real = at(dir, "real");
        QCOMPARE(::symlink("real", at(dir, "one").c_str()), 0);
        // "one" holds a relative target and "two" an absolute one, so the walk from "two" meets
        // both kinds. The relative "real" must be read against the link's own folder, not the
        // working directory.
        QCOMPARE(::symlink(at(dir, "one").c_str(), at(dir, "two").c_str()), 0);
        QCOMPARE(followLinks(at(dir, "two")), real); // dangling: where the file will be
        QCOMPARE(followLinks(real), real);
        // The link names itself, so there is no real file to find; the answer is an empty path.
        QCOMPARE(::symlink("loop", at(dir, "loop").c_str()), 0);
        QCOMPARE(followLinks(at(dir, "loop")), std::string());
    }

    void replacesWholeWithTheGivenMode_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<unsigned>("mode");
        QTest::newRow("new file") << false << 0640u;
        QTest::newRow("over a file") << true << 0604u;
    }

    void replacesWholeWithTheGivenMode() {
        QFETCH(bool, existing);
        QFETCH(unsigned, mode);
        QTemporaryDir dir;
        const std::string target = at(dir, "file");
        // The old text is longer than "new", so writing over it in place without cutting it short
        // would leave a tail that the content check sees.
        if (existing) {
            QFile old(QFile::decodeName(target.c_str()));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older and longer text");
        }
        QCOMPARE(replaceFile(target, "new", mode), ReplaceResult::Replaced);
        QCOMPARE(content(target), std::string("new"));
        struct stat st {};
        QCOMPARE(::stat(target.c_str(), &st), 0);
        // st_mode also carries the file type; the mask keeps the permission and special bits for
        // an exact comparison.
        QCOMPARE(unsigned(st.st_mode & 07777), mode);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
    }

    void leavesAnythingButAPlainFileAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
    }

    void leavesAnythingButAPlainFileAlone() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const std::string target = at(dir, "file");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(target.c_str(), 0600), 0);
        else if (kind == "folder")
            QCOMPARE(::mkdir(target.c_str(), 0700), 0);
        else
            QCOMPARE(::symlink("elsewhere", target.c_str()), 0);
        // The link row shows that replaceFile does not follow links itself: a caller who wants the
        // real file replaced resolves the path with followLinks first.
        QCOMPARE(replaceFile(target, "new", 0644), ReplaceResult::NotRegular);
        // QDir::System is needed to list the pipe and the dangling link, and QDir::Dirs to list
        // the folder.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::Dirs),
                 QStringList{"file"});
    }

    void leftoverNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        // A leftover is the target's name, a dot and exactly six letters or digits; each later row
        // breaks one part of that.
        QTest::newRow("ours") << "orv.cfg.aZ09xy" << true;
        QTest::newRow("the file") << "orv.cfg" << false;
        QTest::newRow("five letters") << "orv.cfg.aZ09x" << false;
        QTest::newRow("seven letters") << "orv.cfg.aZ09xyz" << false;
        QTest::newRow("not a letter") << "orv.cfg.aZ09x-" << false;
        QTest::newRow("another file") << "orv.cfh.aZ09xy" << false;
    }

    void leftoverNames() {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(isReplaceLeftover(name.toStdString(), "orv.cfg"), leftover);
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
