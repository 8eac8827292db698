// The player's language: every catalogue keeps up with the code (a text added, changed or
// removed and not translated fails here, naming it), a translation keeps the English's %1 … %9,
// and the installed language sets the words, the core's words and the way figures are written.
#include "common/language.h"
#include "core/text/text.h"
#include "platform/system/translation.h"
#include "platform/widgets/figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>

using namespace velmora;

namespace {

struct Message {
    QString context;
    QString source;
    QString type;             // "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or a form per number
};

QList<Message> readCatalogue(const QString& path, QString* error) {
    QFile file(path);
    QList<Message> messages;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            // A control character is a <byte/> of its own, which no check here needs.
            current.source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // Either the text, or a numerusform for each number form.
            QString text;
            while (!xml.atEnd() &&
                   !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.translations
                        << xml.readElementText(QXmlStreamReader::SkipChildElements);
            }
            if (current.translations.isEmpty())
                current.translations << text;
            messages << current;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QStringList arguments(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto& match : argument.globalMatch(text))
        found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

QString sourceDir() {
    return QStringLiteral(VELMORA_SOURCE_DIR);
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installTranslation({}); }

    // The catalogues brought up to the code in a copy: nothing new, unfinished or vanished.
    void cataloguesKeepUpWithTheCode() {
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QProcess update;
        update.setProcessChannelMode(QProcess::MergedChannels);
        update.start(QStringLiteral("bash"),
                     {sourceDir() + QStringLiteral("/scripts/translations"),
                      QStringLiteral("update"), QStringLiteral("--into"), copy.path()});
        QVERIFY(update.waitForFinished(600000));
        QVERIFY2(update.exitCode() == 0, update.readAll().constData());
        QStringList behind;
        for (const QString& language : translatedLanguages()) {
            const QDir folder(copy.path() + QLatin1Char('/') + language);
            const QStringList parts = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
            QVERIFY2(!parts.isEmpty(), qPrintable(language + QStringLiteral(" has no catalogue")));
            for (const QString& part : parts) {
                QString error;
                for (const Message& m : readCatalogue(folder.filePath(part), &error))
                    if (!m.type.isEmpty())
                        behind << QStringLiteral("%1/%2: %3: %4: \"%5\"")
                                      .arg(language, part, m.type, m.context, m.source);
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QVERIFY2(QFile::exists(sourceDir() + QStringLiteral("/resources/translations/") +
                                       language + QLatin1Char('/') + part),
                         qPrintable(language + QLatin1Char('/') + part +
                                    QStringLiteral(" is not in resources/translations")));
            }
        }
        QVERIFY2(behind.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts behind the code:\n").arg(behind.size()) +
                            behind.join(QLatin1Char('\n'))));
    }

    // A translation that drops or adds a %1 shows a wrong figure, or none.
    void translationsKeepTheirArguments() {
        QStringList wrong;
        for (const QString& language : translatedLanguages()) {
            const QDir folder(sourceDir() + QStringLiteral("/resources/translations/") + language);
            for (const QString& part : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
                QString error;
                for (const Message& m : readCatalogue(folder.filePath(part), &error))
                    for (const QString& t : m.translations)
                        if (!t.isEmpty() && arguments(t) != arguments(m.source))
                            wrong << QStringLiteral("%1/%2: %3: \"%4\" -> \"%5\"")
                                         .arg(language, part, m.context, m.source, t);
                QVERIFY2(error.isEmpty(), qPrintable(error));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Each language's catalogue loads, its words replace the English (the suite's and the
    // core's), and its figures are written as the language writes them.
    void languageSetsWordsAndFigures_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("never");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("tenThousands");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("millions");
        // clang-format off
        QTest::newRow("de") << "de" << "nie" << "1.600" << "12.345" << "99,54\u00a0%" << "-2.598.960";
        QTest::newRow("fr") << "fr" << "jamais" << "1\u202f600" << "12\u202f345" << "99,54\u00a0%"
                            << "-2\u202f598\u202f960";
        // Spanish marks thousands from five digits on, and then every group of a longer number.
        QTest::newRow("es") << "es" << "nunca" << "1600" << "12.345" << "99,54\u00a0%" << "-2.598.960";
        // clang-format on
    }
    void languageSetsWordsAndFigures() {
        QFETCH(QString, language);
        QFETCH(QString, never);
        QFETCH(QString, thousands);
        QFETCH(QString, tenThousands);
        QFETCH(QString, percent);
        QVERIFY(installTranslation(language, QStringLiteral(VELMORA_BUILD_DIR)));
        QCOMPARE(installedLanguage(), language);
        QCOMPARE(oneInText(0), never);
        QCOMPARE(wholeText(1600), thousands);
        QCOMPARE(wholeText(12345), tenThousands);
        QCOMPARE(percentText(0.995439), percent);
        QFETCH(QString, millions);
        QCOMPARE(wholeText(-2598960), millions);
        // The core's words come through the same catalogue.
        QCOMPARE(QString::fromStdString(coreText("Figures", "never")), never);
    }

    // English loads nothing and leaves every text and figure as written; a language the suite
    // does not speak, or a catalogue that is not there, is English too.
    void englishIsAsWritten_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installs");
        QTest::newRow("English") << "" << VELMORA_BUILD_DIR << true;
        QTest::newRow("Italian, not translated") << "it" << VELMORA_BUILD_DIR << false;
        QTest::newRow("catalogue missing") << "de"
                                           << "/nonexistent" << false;
    }
    void englishIsAsWritten() {
        QFETCH(QString, language);
        QFETCH(QString, folder);
        QFETCH(bool, installs);
        QVERIFY(installTranslation(QStringLiteral("de"), QStringLiteral(VELMORA_BUILD_DIR)));
        QCOMPARE(installTranslation(language, folder), installs);
        QCOMPARE(installedLanguage(), QString());
        QCOMPARE(oneInText(0), QStringLiteral("never"));
        QCOMPARE(oneInText(1.0 / 40391), QStringLiteral("1 in 40,391"));
        QCOMPARE(percentText(0.995439), QStringLiteral("99.54 %"));
        QCOMPARE(QString::fromStdString(coreText("Figures", "never")), QStringLiteral("never"));
    }

    // The desktop's language picks the catalogue: the first one the suite speaks, English
    // stopping the search.
    void desktopLanguage_data() {
        QTest::addColumn<QByteArray>("languages");
        QTest::addColumn<QString>("picked");
        QTest::newRow("German") << QByteArray("de_DE") << "de";
        QTest::newRow("Italian then French") << QByteArray("it:fr") << "fr";
        QTest::newRow("English then Spanish") << QByteArray("en_GB:es") << "";
        QTest::newRow("none spoken") << QByteArray("it:pt") << "";
    }
    void desktopLanguage() {
        QFETCH(QByteArray, languages);
        QFETCH(QString, picked);
        // QLocale reads LANGUAGE once per process; a child process reads it fresh.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(languages));
        env.insert(QStringLiteral("VELMORA_PRINT_LANGUAGE"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), picked);
    }
};

int main(int argc, char** argv) {
    // The child of desktopLanguage(): prints what it would pick, and nothing else.
    if (qEnvironmentVariableIsSet("VELMORA_PRINT_LANGUAGE")) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(desktopLanguage()));
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestTranslation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translation.moc"
