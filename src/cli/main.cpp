// velmora-odds: the exact odds of video poker machines from the command line (oddscommands.h).
// Its messages speak the desktop's language through the suite's catalogue; its figures and JSON
// stay as scripts read them, whatever the language.
#include "cli/oddscommands.h"
#include "core/text/text.h"
#include "platform/system/translation.h"

#include <QString>
#include <QTranslator>
#include <filesystem>
#include <iostream>

namespace {

QTranslator* catalogue = nullptr;

std::string fromCatalogue(const char* context, const char* english) {
    return catalogue->translate(context, english).toStdString();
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
    if (!velmora::loadCatalogue(loaded, language, QString::fromStdString(program.parent_path().string())))
        return;
    catalogue = &loaded;
    velmora::setCoreTranslator(fromCatalogue);
}

} // namespace

int main(int argc, char** argv) {
    // Thousands of hands on stdin: buffered output, and no flush of it before every read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    installTranslation();
    return velmora::runOddsCommand(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                                   std::cout, std::cerr);
}
