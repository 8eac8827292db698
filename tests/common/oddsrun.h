// velmora-odds run in-process for the command-line tests: a command's exit status and streams,
// and the small readers of its output the tests share.
#pragma once

#include "cli/oddscommands.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace velmora::test {

struct OddsRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline OddsRun runOdds(const QStringList& args, const std::string& input = {}) {
    std::vector<std::string> words;
    for (const QString& arg : args)
        words.push_back(arg.toStdString());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    OddsRun run;
    run.status = runOddsCommand(words, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The lines of a command's output, without the empty one after the last newline.
inline QStringList linesOf(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A double to its last bit, readable when a comparison fails.
inline QString exactly(double value) {
    return QString::number(value, 'g', 17);
}

// A JSON object's keys in the order written.
inline QStringList keysOf(const nlohmann::ordered_json& object) {
    QStringList keys;
    for (const auto& item : object.items())
        keys << QString::fromStdString(item.key());
    return keys;
}

// A stream buffer that refuses every byte, as a full disk does.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

} // namespace velmora::test
