// The help window: the suite's own manual, built into the program, beside the main window.
#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace velmora {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The page of a topic: "contents", "suite", "keno", "blackjack", "poker", "slots",
    // "scratch", "history", any page of the manual by its name. Unknown topics open the
    // contents. The page is in the program's language (QLocale) when the manual is translated
    // into it and has that page, else in English.
    static QUrl topicUrl(const QString& topic);

    QTextBrowser* browser;
    QPushButton* contentsButton;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* closeButton;

public slots:
    void showTopic(const QString& topic);

signals:
    // A link "odds:<page>" of the manual was followed: the odds window's page of that name
    // ("keno", "jacksorbetter", ...) is wanted. The manual itself stays where it was.
    void oddsRequested(const QString& page);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace velmora
