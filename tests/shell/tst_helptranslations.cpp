// The manual in other languages: every page translated, current with its English page, built
// the same way with its figures as the language writes them, and opened in the program's
// language.
#include "common/windowtest.h"
#include "shell/help.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QtTest>

using namespace velmora;

namespace {

// The languages the manual is translated into; a folder of :/help each.
const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// Both no-break spaces sit inside a figure, so the trimmed() calls, which strip only the ends,
// leave them in the text compared. A plain space in a translated percent figure therefore counts
// as a difference.
const QChar NoBreak(0x00A0);
const QChar NarrowNoBreak(0x202F);

// The whole content of a file, or nothing when it can't be opened. translationProblem() takes
// empty bytes to mean that the translation is missing, so an empty file and an absent one are
// reported alike.
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Names only, without the folder and not from folders below it, so the list for :/help leaves out
// the pages in its language folders. A folder that does not exist gives an empty list, which the
// callers check for.
QStringList pagesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// A page as its tags, in order and without the <meta> lines of a translation's head, and the
// text after each tag.
struct Markup {
    // Runs parallel to `texts`: texts[i] is what stands between tags[i] and the next tag kept.
    // translationProblem() indexes one by the other, so both must grow together.
    QStringList tags;
    QStringList texts;
    // Kept apart from the tags, which hold the same attributes, so that a wrong link or anchor
    // gets a message of its own.
    QStringList links; // every href and name, in order
};

// Walks the tags from first to last, adding the text passed on the way to the entry of the last
// tag kept. Text before the first tag has no entry to go to and is dropped; a page without tags
// gives three empty lists.
Markup markup(const QString& html) {
    // A tag runs to the first ">", over line ends too, so an attribute's value must not contain
    // that character.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression link(QStringLiteral("\\b(?:href|name)=\"[^\"]*\""));
    Markup page;
    qsizetype end = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (!page.texts.isEmpty())
            page.texts.last() += html.mid(end, match.capturedStart() - end);
        // Moved on for a <meta> tag too, before it is skipped; otherwise the tag's own characters
        // would be counted as text of the tag before it.
        end = match.capturedEnd();
        // A tag broken over two lines in one page and not in the other must still compare equal,
        // so each run of white space becomes one space.
        const QString text = match.captured().replace(space, QStringLiteral(" "));
        // Skipped before anything is stored, so its name="..." does not reach `links`. With
        // "</title><meta charset="utf-8"></head>" the list reads </title>, </head>, the same as in
        // a page with no <meta>.
        if (text.startsWith(QLatin1String("<meta ")))
            continue;
        page.tags << text;
        // An empty entry even when no text follows, to keep `texts` as long as `tags`.
        page.texts << QString();
        for (auto l = link.globalMatch(text); l.hasNext();)
            page.links << l.next().captured();
    }
    // The loop adds only text that has a tag after it; what follows the last tag is added here.
    if (!page.texts.isEmpty())
        page.texts.last() += html.mid(end);
    return page;
}

// How a figure of the English pages ("1199", "10000", "233.05 %") is written in `language`:
// a decimal comma; thousands grouped by a point in German from four digits, by a narrow space
// in French from four digits and in Spanish from five; a percent sign after a space that does
// not break (a narrow one in French).
QString localFigure(const QString& english, const QString& language) {
    // Three groups: the whole digits, the decimals and the percent sign with its optional space.
    // Anything else, such as "1,199" with a separator already in it, does not match and comes back
    // unchanged.
    static const QRegularExpression figure(QStringLiteral("^(\\d+)(?:\\.(\\d+))?( ?%)?$"));
    const auto match = figure.match(english.trimmed());
    if (!match.hasMatch())
        return english;
    QString whole = match.captured(1);
    const bool french = language == QLatin1String("fr");
    // A language not named in these tests gets the narrow space, grouping from four digits and the
    // ordinary no-break space before the percent sign. One added to Languages needs its own case
    // here if it writes figures differently.
    const QString group =
        language == QLatin1String("de") ? QStringLiteral(".") : QString(NarrowNoBreak);
    const int groupFrom = language == QLatin1String("es") ? 5 : 4;
    // Works from the right, so an insertion never shifts the places still to come: "1234567"
    // becomes "1234.567" at 4, then "1.234.567" at 1. Stopping at 0 keeps a separator from the
    // front of a number such as "750000".
    if (whole.size() >= groupFrom)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, group);
    if (match.hasCaptured(2))
        whole += QLatin1Char(',') + match.captured(2);
    // The captured sign is not copied: "90%" and "90 %" both end in the language's own space and
    // sign.
    if (match.hasCaptured(3))
        whole += (french ? NarrowNoBreak : NoBreak) + QStringLiteral("%");
    return whole;
}

// True only when the text holds a figure and nothing else; a number within a sentence is not
// checked. The pattern must accept no more than localFigure() does, which would otherwise hand
// back the English text as the one wanted.
bool isFigure(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("^\\s*\\d+(?:\\.\\d+)?(?: ?%)?\\s*$"));
    return figure.match(text).hasMatch();
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// What is wrong with `translation` of the English `page` into `language`; empty when nothing.
QString translationProblem(const QString& page, const QByteArray& english,
                           const QByteArray& translation, const QString& language) {
    // Every message starts with the page and the language. The checks run in a fixed order and the
    // first fault found is the one returned, so the later ones can rely on the earlier.
    const QString where = QStringLiteral("%1, language %2: ").arg(page, language);
    if (translation.isEmpty())
        return where + QStringLiteral("no translation: translate the English page into %1/%2")
                           .arg(language, page);

    // The line must stand before </head>, written exactly so, with 64 lowercase hex digits. The
    // same line in the body has no </head> after it and does not match.
    static const QRegularExpression hashLine(
        QStringLiteral(
            "<head>.*<meta name=\"translation-of\" content=\"([0-9a-f]{64})\">.*</head>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Takes off ".html", so `page` must end in it: "keno.html" gives "keno", the argument the
    // messages show for the script.
    const QString stem = page.chopped(5);
    // Latin-1 gives every byte a character and can't fail, so the hash can be read before the page
    // is known to be UTF-8.
    const auto hash = hashLine.match(QString::fromLatin1(translation));
    if (!hash.hasMatch())
        return where + QStringLiteral("its <head> has no <meta name=\"translation-of\"> (its "
                                      "line is what scripts/help-hash %1 prints)")
                           .arg(stem);
    // The hash is over the raw bytes: a changed space or line end in the English page is enough to
    // make each of its translations out of date. This comes before the comparison of elements,
    // since a page out of date may well differ there too.
    if (hash.captured(1).toLatin1() !=
        QCryptographicHash::hash(english, QCryptographicHash::Sha256).toHex())
        return where + QStringLiteral("the English page changed: update the translation and its "
                                      "hash (scripts/help-hash %1)")
                           .arg(stem);

    // The decoding happens when the result is turned into a QString, so hasError() means something
    // only after `text` has been made.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(translation);
    if (utf8.hasError())
        return where + QStringLiteral("not UTF-8");

    const Markup original = markup(QString::fromUtf8(english));
    const Markup translated = markup(text);
    // The tag comparison below would notice these differences too; checked first, they are
    // reported with both lists in full.
    if (original.links != translated.links)
        return where + QStringLiteral("its links and anchors differ from the English page's:\n  "
                                      "%1\n  where the English page has\n  %2")
                           .arg(translated.links.join(QLatin1Char(' ')),
                                original.links.join(QLatin1Char(' ')));
    // Goes to the end of the longer list, so an element missing or added at the end is found as
    // well; the page that has run out shows as "". Tags are compared whole, with their attributes
    // in order.
    for (qsizetype i = 0; i < std::max(original.tags.size(), translated.tags.size()); ++i) {
        const QString mine = i < translated.tags.size() ? translated.tags[i] : QString();
        const QString theirs = i < original.tags.size() ? original.tags[i] : QString();
        if (mine != theirs)
            return where + QStringLiteral("its elements differ from the English page's: element "
                                          "%1 is %2 where the English page has %3")
                               .arg(i + 1)
                               .arg(quoted(mine), quoted(theirs));
    }
    // The tags are equal by now, so both pages have the same number of texts and
    // translated.texts[i] exists. For "1199" in German the text wanted is "1.199"; "1.119" is
    // reported along with the tag it follows.
    for (qsizetype i = 0; i < original.texts.size(); ++i) {
        if (!isFigure(original.texts[i]))
            continue;
        const QString want = localFigure(original.texts[i], language);
        if (translated.texts[i].trimmed() != want)
            return where + QStringLiteral("after %1 it reads %2 where %3 is written %4")
                               .arg(original.tags[i], quoted(translated.texts[i].trimmed()),
                                    quoted(original.texts[i].trimmed()), quoted(want));
    }
    return {};
}

// A small English page and its German translation, for the planted faults.
const QByteArray SampleEnglish = "<html><head><title>Keno</title></head><body>\n"
                                 "<p class=\"nav\"><a href=\"contents.html\">Contents</a></p>\n"
                                 "<a name=\"pays\"></a><h1>Keno</h1>\n"
                                 "<p>Press <b>Play</b>.</p>\n"
                                 "<table><tr><td>1199</td><td data-odds=\"keno 2\">90.19 %</td>"
                                 "</tr></table>\n"
                                 "</body></html>\n";

// The hash is worked out from SampleEnglish, so the sample can be edited without making this page
// out of date. Its words, elements and figures must still be kept in step by hand.
QByteArray sampleGerman() {
    const QByteArray hash =
        QCryptographicHash::hash(SampleEnglish, QCryptographicHash::Sha256).toHex();
    return "<html><head><title>Keno</title><meta charset=\"utf-8\">"
           "<meta name=\"translation-of\" content=\"" +
           hash +
           "\"></head><body>\n"
           "<p class=\"nav\"><a href=\"contents.html\">Inhalt</a></p>\n"
           "<a name=\"pays\"></a><h1>Keno</h1>\n"
           "<p>Drücken Sie <b>Play</b>.</p>\n"
           "<table><tr><td>1.199</td><td data-odds=\"keno 2\">90,19\u00a0%</td>"
           "</tr></table>\n"
           "</body></html>\n";
}

} // namespace

// Two kinds of test: some hold the real pages and the help window to the rules, others try
// translationProblem() and localFigure() on small samples, so that a check that has stopped
// finding faults is noticed.
class TestHelpTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row, so the locale set by one row of opensInProgramLanguage() does
    // not reach the next test.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // Qt Test pairs a slot with its data by the "_data" ending, and QFETCH finds a column by its
    // name, so these names must change together.
    void everyPageTranslated_data();
    void everyPageTranslated();
    void noTranslationWithoutEnglishPage();
    void checkFindsFaults_data();
    void checkFindsFaults();
    void figuresInEachLanguage_data();
    void figuresInEachLanguage();
    void opensInProgramLanguage_data();
    void opensInProgramLanguage();
};

void TestHelpTranslations::everyPageTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    const QStringList pages = pagesIn(QStringLiteral(":/help"));
    // With no English pages the loops below would add no rows, and nothing would be compared.
    QVERIFY2(pages.contains(QStringLiteral("contents.html")), "no English manual");
    // The rows come from the English list, so a page that a language lacks gets a row of its own
    // and fails there.
    for (const QString& language : Languages)
        for (const QString& page : pages)
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(page)) << language << page;
}

void TestHelpTranslations::everyPageTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QString problem =
        translationProblem(page, resource(QStringLiteral(":/help/") + page),
                           resource(QStringLiteral(":/help/%1/%2").arg(language, page)), language);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A translation left behind by an English page removed or renamed would be shown to no one.
void TestHelpTranslations::noTranslationWithoutEnglishPage() {
    const QStringList english = pagesIn(QStringLiteral(":/help"));
    for (const QString& language : Languages) {
        const QStringList translated = pagesIn(QStringLiteral(":/help/") + language);
        // An empty folder would otherwise pass, the loop below having nothing to check.
        QVERIFY2(!translated.isEmpty(), qPrintable("no pages in " + language));
        for (const QString& page : translated)
            QVERIFY2(
                english.contains(page),
                qPrintable(QStringLiteral("%1/%2 translates no English page").arg(language, page)));
    }
}

void TestHelpTranslations::checkFindsFaults_data() {
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("problem"); // part of the message; empty for none

    const QByteArray good = sampleGerman();
    // Replaces every occurrence. If `from` is no longer in the sample the page stays sound, and
    // the row fails with "nothing found" instead of passing unnoticed.
    auto changed = [&](const char* from, const char* to) {
        QByteArray page = good;
        page.replace(from, to);
        return page;
    };
    QTest::newRow("sound") << SampleEnglish << good << QString();
    QTest::newRow("missing") << SampleEnglish << QByteArray() << "no translation";
    // Here the English side changes and the translation keeps the hash of the old text. The
    // message is given in full, to check the page name and the script's argument in it.
    QTest::newRow("English page changed")
        << QByteArray(SampleEnglish).replace("Press", "Click") << good
        << "keno.html, language de: the English page changed: update the translation and its "
           "hash (scripts/help-hash keno)";
    QTest::newRow("no hash") << SampleEnglish << changed("name=\"translation-of\"", "name=\"x\"")
                             << "no <meta name=\"translation-of\">";
    QByteArray inBody = good;
    // Moves the line, its hash still right, from the head to just before the heading. It is copied
    // out before remove() takes it away; the + 1 takes in the closing ">".
    const qsizetype meta = inBody.indexOf("<meta name=\"translation-of\"");
    const QByteArray line = inBody.mid(meta, inBody.indexOf('>', meta) + 1 - meta);
    inBody.remove(meta, line.size()).replace("<h1>", line + "<h1>");
    QTest::newRow("hash in the body")
        << SampleEnglish << inBody << "no <meta name=\"translation-of\">";
    QTest::newRow("link changed") << SampleEnglish << changed("\"contents.html\"", "\"suite.html\"")
                                  << "links and anchors differ";
    QTest::newRow("anchor dropped")
        << SampleEnglish << changed("<a name=\"pays\"></a>", "") << "links and anchors differ";
    // The <b> is the sixteenth tag of the English page. The sample's two <meta> tags are not
    // counted, so the translation has the same numbering up to there.
    QTest::newRow("bold lost") << SampleEnglish << changed("<b>Play</b>", "Play")
                               << "element 16 is \"</p>\" where the English page has \"<b>\"";
    // A class is not among the links, so this fault passes the link check and must be caught by
    // the comparison of tags.
    QTest::newRow("class dropped")
        << SampleEnglish << changed(" class=\"nav\"", "") << "its elements differ";
    QTest::newRow("element added")
        << SampleEnglish << changed("</body>", "<br></body>") << "its elements differ";
    QTest::newRow("figure misread") << SampleEnglish << changed("1.199", "1.119")
                                    << "reads \"1.119\" where \"1199\" is written \"1.199\"";
    QTest::newRow("decimal point kept")
        << SampleEnglish << changed("90,19", "90.19") << "where \"90.19 %\" is written";
    // One byte FC in place of the two UTF-8 bytes of the letter. The literals stop right after the
    // escape because the next letter of the word, "c", would be read as another hex digit.
    QTest::newRow("Latin-1") << SampleEnglish << changed("Dr\xc3\xbc", "Dr\xfc") << "not UTF-8";
}

void TestHelpTranslations::checkFindsFaults() {
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, translation);
    QFETCH(QString, problem);
    const QString found =
        translationProblem(QStringLiteral("keno.html"), english, translation, QStringLiteral("de"));
    // An empty `problem` asks for no fault at all. It needs its own branch, since every string
    // contains the empty one and the other check would pass whatever was found.
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found.isEmpty() ? "nothing found" : found));
}

void TestHelpTranslations::figuresInEachLanguage_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written");
    const QString nb(NoBreak), nnb(NarrowNoBreak);
    QTest::newRow("de percent") << "98.98 %"
                                << "de"
                                << "98,98" + nb + "%";
    QTest::newRow("fr percent") << "98.98 %"
                                << "fr"
                                << "98,98" + nnb + "%";
    QTest::newRow("es percent") << "233.05 %"
                                << "es"
                                << "233,05" + nb + "%";
    QTest::newRow("de four digits") << "1199"
                                    << "de"
                                    << "1.199";
    QTest::newRow("de five digits") << "10000"
                                    << "de"
                                    << "10.000";
    QTest::newRow("fr four digits") << "4000"
                                    << "fr"
                                    << "4" + nnb + "000";
    // Together with the next row this fixes the Spanish limit: four digits stay as they are, five
    // are grouped.
    QTest::newRow("es four digits") << "4000"
                                    << "es"
                                    << "4000";
    QTest::newRow("es five digits") << "10000"
                                    << "es"
                                    << "10" + nnb + "000";
    // Needs two separators, so the loop has to go round more than once.
    QTest::newRow("seven digits") << "1234567"
                                  << "de"
                                  << "1.234.567";
    QTest::newRow("three digits") << "750"
                                  << "fr"
                                  << "750";
}

void TestHelpTranslations::figuresInEachLanguage() {
    QFETCH(QString, english);
    QFETCH(QString, language);
    QFETCH(QString, written);
    QCOMPARE(localFigure(english, language), written);
}

void TestHelpTranslations::opensInProgramLanguage_data() {
    QTest::addColumn<QString>("locale");
    // Ends in a slash, so that it can stand between "qrc:/help/" and a page's name, and be empty
    // for English.
    QTest::addColumn<QString>("folder"); // of the pages shown; empty for English
    QTest::addColumn<QString>("heading");
    QTest::newRow("German") << "de_DE"
                            << "de/"
                            << "Inhalt";
    // The country makes no difference: de_AT opens the same folder as de_DE.
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de/"
                                     << "Inhalt";
    QTest::newRow("French") << "fr_FR"
                            << "fr/"
                            << "Sommaire";
    QTest::newRow("Canadian French") << "fr_CA"
                                     << "fr/"
                                     << "Sommaire";
    QTest::newRow("Spanish") << "es_ES"
                             << "es/"
                             << "Contenido";
    QTest::newRow("Mexican Spanish") << "es_MX"
                                     << "es/"
                                     << "Contenido";
    QTest::newRow("Swedish, not translated") << "sv_SE"
                                             << ""
                                             << "Contents";
    QTest::newRow("English") << "en_GB"
                             << ""
                             << "Contents";
    QTest::newRow("C") << "C"
                       << ""
                       << "Contents";
}

void TestHelpTranslations::opensInProgramLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, folder);
    QFETCH(QString, heading);
    // Set before the window is made, since the page it shows is checked straight after
    // construction.
    QLocale::setDefault(QLocale(locale));
    const QString base = QStringLiteral("qrc:/help/") + folder;

    HelpWindow help;
    QTextBrowser* browser = help.browser;
    QCOMPARE(browser->source(), QUrl(base + QStringLiteral("contents.html")));
    QVERIFY2(browser->toPlainText().contains(heading), qPrintable(browser->toPlainText()));
    // A topic is found whatever its capitals: "Poker" gives poker.html.
    QCOMPARE(HelpWindow::topicUrl(QStringLiteral("Poker")),
             QUrl(base + QStringLiteral("poker.html")));
    QCOMPARE(HelpWindow::topicUrl(QStringLiteral("history")),
             QUrl(base + QStringLiteral("history.html")));
    // A topic that names no page leads to the contents.
    QCOMPARE(HelpWindow::topicUrl(QStringLiteral("../help.css")),
             QUrl(base + QStringLiteral("contents.html")));

    // A link of the page stays in its language, and so does an English page's link.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("keno.html"))));
    QCOMPARE(browser->source(), QUrl(base + QStringLiteral("keno.html")));
    // An address in the English folder is moved to the language's own, with the part after "#"
    // kept.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/slots.html#keys")));
    QCOMPARE(browser->source(), QUrl(base + QStringLiteral("slots.html#keys")));
    // The same holds for another language's folder: in a French window de/scratch.html becomes
    // fr/scratch.html, in an English one plain scratch.html.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/de/scratch.html")));
    QCOMPARE(browser->source(), QUrl(base + QStringLiteral("scratch.html")));
    QTest::mouseClick(help.contentsButton, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl(base + QStringLiteral("contents.html")));
    // The pages opened above have left a history to go back through.
    QVERIFY(help.backButton->isEnabled());

    // What a language does not have comes from the English pages.
    QCOMPARE(browser->loadResource(QTextDocument::StyleSheetResource, QUrl(base + "help.css"))
                 .toByteArray(),
             resource(QStringLiteral(":/help/help.css")));

    // A link to the odds window leaves the manual where it was.
    QSignalSpy odds(&help, &HelpWindow::oddsRequested);
    browser->setSource(QUrl(QStringLiteral("odds:scratch")));
    QCOMPARE(odds.count(), 1);
    QCOMPARE(odds.first().first().toString(), QStringLiteral("scratch"));
    // Still the page that the contents button opened, not the odds: address.
    QCOMPARE(browser->source(), QUrl(base + QStringLiteral("contents.html")));

    if (!folder.isEmpty()) {
        // Drops the slash: "de/" gives "shell-help-de". The name comes from the folder and not the
        // locale, so de_DE and de_AT use the same one.
        const QString name = QStringLiteral("shell-help-") + folder.chopped(1);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        test::saveShot(&help, name);
        help.showTopic(QStringLiteral("poker"));
        test::saveShot(&help, name + QStringLiteral("-poker"));
    }
}

// Supplies a main() with the application object that the window and its browser need before they
// can be made.
QTEST_MAIN(TestHelpTranslations)
#include "tst_helptranslations.moc"
