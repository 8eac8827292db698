// velmora-odds: the exact odds of video poker machines from the command line (oddscommands.h).
// Its messages speak the desktop's language through the suite's catalogue; its figures and JSON
// stay as scripts read them, whatever the language.
#include "cli/oddscommands.h"
#include "core/text/text.h"
#include "platform/system/translation.h"

#include <QString>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {

QTranslator* catalogue = nullptr;

std::string fromCatalogue(const char* context, const char* english) {
    return catalogue->translate(context, english).toStdString();
}

// A --json run is read by a program: its output and its messages stay English whatever the
// desktop's language, so a script that reads the message of a failed run reads the same words
// everywhere. (A "--json" after "--" is a file's name, not the option.)
bool asksForJson(const std::vector<std::string>& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), end, "--json") != end;
}

// The catalogue of the desktop's language, when it is one the suite speaks; English loads none.
void installTranslation() {
    const QString language = velmora::desktopLanguage();
    if (language.isEmpty())
        return;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return;
    static QTranslator loaded;
    if (!velmora::loadCatalogue(loaded, language,
                                QString::fromStdString(program.parent_path().string())))
        return;
    catalogue = &loaded;
    velmora::setCoreTranslator(fromCatalogue);
    velmora::setOddsPlayersLanguage(true);
}

} // namespace

int main(int argc, char** argv) {
    // Thousands of hands on stdin: buffered output, and no flush of it before every read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!asksForJson(args))
        installTranslation();
    return velmora::runOddsCommand(std::move(args), std::cin, std::cout, std::cerr);
}
