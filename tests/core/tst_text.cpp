// The core's words on their way out: the program's translator, its arguments in the
// translation's order, and English whenever there is no translator or no translation.
#include "core/text/text.h"

#include <QtTest>
#include <cstring>

using namespace velmora;

namespace {

// A translator that knows two texts and reorders the arguments of one.
std::string fake(const char* context, const char* english) {
    if (std::strcmp(context, "Keno") == 0 && std::strcmp(english, "%1 hits pay %2 to 1") == 0)
        return "zu 1 zahlen %2 bei %1 Treffern";
    if (std::strcmp(context, "Names") == 0 && std::strcmp(english, "Three of a kind") == 0)
        return "Drilling";
    return {};
}

std::string comma(double value, int decimals) {
    std::string text = std::to_string(value).substr(0, 4 + std::size_t(decimals) - 2);
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

} // namespace

class TestText : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        setCoreTranslator(nullptr);
        setCoreNumberFormatter(nullptr);
    }

    void arguments_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "%1 hits pay %2 to 1"
                                  << "5 hits pay 20 to 1";
        QTest::newRow("reordered") << "%2 for %1"
                                   << "20 for 5";
        QTest::newRow("repeated") << "%1, %1"
                                  << "5, 5";
        QTest::newRow("no such argument") << "%3 stays"
                                          << "%3 stays";
        QTest::newRow("a percent sign") << "50 % and %"
                                        << "50 % and %";
        QTest::newRow("an argument holding %2") << "%1"
                                                << "5";
    }
    void arguments() {
        QFETCH(QString, pattern);
        QFETCH(QString, filled);
        QCOMPARE(QString::fromStdString(fillArguments(pattern.toStdString(), {"5", "20"})), filled);
        // An argument's own %2 is not filled again.
        QCOMPARE(fillArguments("%1 and %2", {"%2", "x"}), std::string("%2 and x"));
    }

    void translatorOrEnglish() {
        QCOMPARE(fillArguments(coreText("Keno", "%1 hits pay %2 to 1"), {"5", "20"}),
                 std::string("5 hits pay 20 to 1"));
        QCOMPARE(nameText("Three of a kind"), std::string("Three of a kind"));
        setCoreTranslator(fake);
        QCOMPARE(fillArguments(coreText("Keno", "%1 hits pay %2 to 1"), {"5", "20"}),
                 std::string("zu 1 zahlen 20 bei 5 Treffern"));
        QCOMPARE(nameText("Three of a kind"), std::string("Drilling"));
        // No translation of a text, or of a context: the English as written.
        QCOMPARE(nameText("Full house"), std::string("Full house"));
        QCOMPARE(fillArguments(coreText("Slots", "%1 hits pay %2 to 1"), {"5", "20"}),
                 std::string("5 hits pay 20 to 1"));
    }

    void numbers() {
        QCOMPARE(numberText(5.8149, 2), std::string("5.81"));
        QCOMPARE(numberText(1234567.0, 0), std::string("1234567"));
        setCoreNumberFormatter(comma);
        QCOMPARE(numberText(5.8149, 2), std::string("5,81"));
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
