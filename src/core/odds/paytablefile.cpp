// Pay table files: a player's table read strictly from JSON, and a machine written back as one.
#include "core/odds/paytablefile.h"

#include "core/text/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {

// Document order, so the first fault in the file is the one reported.
using Json = nlohmann::ordered_json;

constexpr std::size_t MaxNameChars = 80;
// A player's text quoted in a message is cut to this many bytes, so a message stays one line.
constexpr std::size_t MaxQuotedBytes = 40;

// A JSON string of `text`, cut to a readable length on a character boundary.
std::string shown(std::string_view text) {
    std::string cut(text);
    if (cut.size() > MaxQuotedBytes) {
        std::size_t end = MaxQuotedBytes;
        while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80)
            --end;
        cut = cut.substr(0, end) + "...";
    }
    return Json(cut).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// "a string", "an array": what a value is, for a message about a value of the wrong kind.
std::string kindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return coreText("Pay tables", "an object");
    case Json::value_t::array:
        return coreText("Pay tables", "an array");
    case Json::value_t::string:
        return coreText("Pay tables", "a string");
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::null:
        return "null";
    default:
        // A number: itself, which is short whatever it is.
        return value.dump();
    }
}

// The printable part of `what` from `start` to `end`, cut to one readable line.
std::string printable(const std::string& what, std::size_t start, std::size_t end) {
    constexpr std::size_t MaxProblemBytes = 160;
    end = std::min(end, what.size());
    std::string text;
    for (std::size_t i = start; i < end && text.size() < MaxProblemBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(what[i]);
        text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (start < end && end - start > MaxProblemBytes)
        text += "...";
    return text;
}

// What the parser says is wrong, without its exception tag, its line and column (the place is
// given apart) and its echo of the text read (which may be long or not UTF-8).
std::string parseProblem(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const std::size_t column = what.find("column ");
    std::size_t start = column == std::string::npos ? what.npos : what.find(": ", column);
    if (start == std::string::npos)
        return coreText("Pay tables", "syntax error");
    start += 2;
    const std::string problem = printable(what, start, what.find("; last read", start));
    return problem.empty() ? coreText("Pay tables", "syntax error") : problem;
}

// Any other refusal of the parser's, such as a number beyond a double ("1e400"), without its
// exception tag.
std::string otherProblem(const nlohmann::json::exception& error) {
    const std::string what = error.what();
    const std::size_t tag = what.find("] ");
    return printable(what, tag == std::string::npos ? 0 : tag + 2, what.size());
}

// "byte 17 (line 2, column 5)": where the parser stopped, counted from 1 as the parser counts
// bytes, with the line and column an editor shows.
std::string placeOf(std::string_view text, std::size_t byte) {
    const std::size_t before = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < before; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return fillArguments(
        coreText("Pay tables", "byte %1 (line %2, column %3)"),
        {std::to_string(byte), std::to_string(line), std::to_string(before - lineStart + 1)});
}

// The first key that an object of the text names twice. The parsed value keeps only one of
// them, so duplicates are caught while parsing.
struct DuplicateKey {
    std::string key;
    bool inPays = false; // a line of "pays" rather than a key of some other object
};

class DuplicateFinder {
public:
    bool event(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: {
            Frame frame;
            frame.object = true;
            frame.pays =
                frames_.size() == 1 && frames_.back().object && frames_.back().lastKey == "pays";
            frames_.push_back(std::move(frame));
            break;
        }
        case Json::parse_event_t::array_start:
            frames_.push_back(Frame{});
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!frames_.empty())
                frames_.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!frames_.empty() && parsed.is_string()) {
                Frame& top = frames_.back();
                top.lastKey = parsed.get<std::string>();
                if (!top.keys.insert(top.lastKey).second && !found_)
                    found_ = DuplicateKey{top.lastKey, top.pays};
            }
            break;
        case Json::parse_event_t::value:
            break;
        }
        return true;
    }
    const std::optional<DuplicateKey>& found() const { return found_; }

private:
    struct Frame {
        bool object = false;
        bool pays = false;
        std::string lastKey;
        std::set<std::string> keys;
    };
    std::vector<Frame> frames_;
    std::optional<DuplicateKey> found_;
};

PayTableRead failure(std::string error) {
    PayTableRead read;
    read.error = std::move(error);
    return read;
}

std::string knownFamilies() {
    std::string list;
    for (PokerFamily family : allPokerFamilies()) {
        if (!list.empty())
            list += ", ";
        list += familyInfo(family).id;
    }
    return list;
}

// The name trimmed of blanks at either end; a reason in `why` when it cannot be a name.
std::optional<std::string> cleanName(const std::string& raw, std::string* why) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0, last = raw.size();
    while (first < last && blank(raw[first]))
        ++first;
    while (last > first && blank(raw[last - 1]))
        --last;
    std::string name = raw.substr(first, last - first);
    // The parser has checked the UTF-8, so characters are counted by their lead bytes.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if ((c & 0xC0) != 0x80)
            ++chars;
        // C0 controls and DEL, and the C1 controls U+0080..U+009F (0xC2 0x80..0x9F).
        const bool c1 = c == 0xC2 && i + 1 < name.size() &&
                        static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            *why = coreText("Pay tables", "\"name\" has a control character");
            return std::nullopt;
        }
    }
    if (chars > MaxNameChars) {
        *why = fillArguments(coreText("Pay tables", "\"name\" is longer than %1 characters"),
                             {std::to_string(MaxNameChars)});
        return std::nullopt;
    }
    return name;
}

// One line's five pays; a reason in `why` when the value is not five whole numbers in range.
std::optional<std::array<std::int64_t, MachineMaxCoins>>
linePays(const std::string& line, const Json& value, std::string* why) {
    const std::string rule = fillArguments(
        coreText("Pay tables", "line %1: pays must be five whole numbers from 0 to %2"),
        {shown(line), std::to_string(MaxLinePay)});
    if (!value.is_array()) {
        *why = fillArguments(coreText("Pay tables", "%1, not %2"), {rule, kindOf(value)});
        return std::nullopt;
    }
    if (value.size() != MachineMaxCoins) {
        *why = fillArguments(coreText("Pay tables", "%1 (%2 given)"),
                             {rule, std::to_string(value.size())});
        return std::nullopt;
    }
    std::array<std::int64_t, MachineMaxCoins> pays{};
    for (int coins = 1; coins <= MachineMaxCoins; ++coins) {
        const Json& pay = value[static_cast<std::size_t>(coins - 1)];
        // Whole numbers only as integers: 2.5, 2.0 and 1e3 are all refused. An unsigned value
        // is above every signed one, so it is only ever in range when it fits.
        bool good = false;
        if (pay.is_number_unsigned())
            good = pay.get<std::uint64_t>() <= static_cast<std::uint64_t>(MaxLinePay);
        else if (pay.is_number_integer())
            good = pay.get<std::int64_t>() >= 0 && pay.get<std::int64_t>() <= MaxLinePay;
        if (!good) {
            *why = coins == 1 ? fillArguments(coreText("Pay tables", "%1 (%2 at %3 coin)"),
                                              {rule, kindOf(pay), std::to_string(coins)})
                              : fillArguments(coreText("Pay tables", "%1 (%2 at %3 coins)"),
                                              {rule, kindOf(pay), std::to_string(coins)});
            return std::nullopt;
        }
        pays[static_cast<std::size_t>(coins - 1)] =
            pay.is_number_unsigned() ? static_cast<std::int64_t>(pay.get<std::uint64_t>())
                                     : pay.get<std::int64_t>();
    }
    return pays;
}

// How deep the text's arrays and objects go, outside strings. The JSON library copies and
// frees nested values recursively, so a file of a few thousand '[' would run the stack out: a
// table needs three levels, and text nested deeper is refused before it is parsed.
constexpr int MaxNesting = 16;

int nestingOf(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

PayTableRead parsePayTable(std::string_view text, const std::string& id,
                           const std::string& fallbackName) {
    if (nestingOf(text) > MaxNesting)
        return failure(fillArguments(
            coreText("Pay tables",
                     "not a pay table: arrays and objects nested more than %1 levels deep"),
            {std::to_string(MaxNesting)}));
    DuplicateFinder duplicates;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end(),
                           [&duplicates](int, Json::parse_event_t event, Json& parsed) {
                               return duplicates.event(event, parsed);
                           });
    } catch (const nlohmann::json::parse_error& error) {
        return failure(fillArguments(coreText("Pay tables", "not JSON: %1 at %2"),
                                     {parseProblem(error), placeOf(text, error.byte)}));
    } catch (const nlohmann::json::exception& error) {
        return failure(
            fillArguments(coreText("Pay tables", "not JSON: %1"), {otherProblem(error)}));
    }
    if (!root.is_object())
        return failure(fillArguments(
            coreText("Pay tables",
                     "not a pay table: the text is %1, not an object with \"family\" and \"pays\""),
            {kindOf(root)}));
    if (const auto& twice = duplicates.found())
        return failure(
            twice->inPays
                ? fillArguments(coreText("Pay tables", "line %1 is given twice"),
                                {shown(twice->key)})
                : fillArguments(coreText("Pay tables", "%1 is given twice"), {shown(twice->key)}));

    for (const auto& [key, value] : root.items()) {
        if (key != "family" && key != "name" && key != "pays" && key != "id")
            return failure(fillArguments(
                coreText("Pay tables",
                         "unknown key %1 (a table has \"family\", \"name\" and \"pays\")"),
                {shown(key)}));
    }

    const auto familyAt = root.find("family");
    if (familyAt == root.end())
        return failure(fillArguments(coreText("Pay tables", "\"family\" is missing (one of %1)"),
                                     {knownFamilies()}));
    if (!familyAt->is_string())
        return failure(fillArguments(coreText("Pay tables", "\"family\" must be a string, not %1"),
                                     {kindOf(*familyAt)}));
    const std::string familyId = familyAt->get<std::string>();
    const std::optional<PokerFamily> family = familyFromId(familyId);
    if (!family)
        return failure(fillArguments(coreText("Pay tables", "unknown family %1 (one of %2)"),
                                     {shown(familyId), knownFamilies()}));
    const PokerFamilyInfo& info = familyInfo(*family);

    std::string name = fallbackName;
    if (const auto nameAt = root.find("name"); nameAt != root.end()) {
        if (!nameAt->is_string())
            return failure(fillArguments(
                coreText("Pay tables", "\"name\" must be a string, not %1"), {kindOf(*nameAt)}));
        std::string why;
        const std::optional<std::string> clean = cleanName(nameAt->get<std::string>(), &why);
        if (!clean)
            return failure(why);
        if (!clean->empty())
            name = *clean;
    }

    const auto paysAt = root.find("pays");
    if (paysAt == root.end())
        return failure(coreText("Pay tables", "\"pays\" is missing"));
    if (!paysAt->is_object())
        return failure(fillArguments(
            coreText("Pay tables", "\"pays\" must be an object of each line's pays, not %1"),
            {kindOf(*paysAt)}));

    VideoPokerMachine machine;
    machine.id = id;
    machine.name = std::move(name);
    machine.family = *family;
    machine.pays.resize(info.lines.size());
    std::vector<bool> given(info.lines.size(), false);
    for (const auto& [line, value] : paysAt->items()) {
        const int index = lineIndex(*family, line);
        if (index < 0 || index >= static_cast<int>(info.lines.size()))
            return failure(fillArguments(coreText("Pay tables", "unknown line %1 in family %2"),
                                         {shown(line), shown(info.id)}));
        std::string why;
        const auto pays = linePays(line, value, &why);
        if (!pays)
            return failure(why);
        machine.pays[static_cast<std::size_t>(index)] = *pays;
        given[static_cast<std::size_t>(index)] = true;
    }
    for (std::size_t line = 0; line < info.lines.size(); ++line) {
        if (!given[line])
            return failure(fillArguments(coreText("Pay tables", "line %1 is missing"),
                                         {shown(info.lines[line].id)}));
    }

    std::string why;
    if (!validMachine(machine, &why))
        return failure(why);
    PayTableRead read;
    read.machine = std::move(machine);
    return read;
}

PayTableRead readPayTableFile(const std::string& path) {
    const std::string prefix = path + ": ";
    // Non-blocking, so a FIFO or a device named like the table cannot hold the program up; a
    // link to a regular file is followed, since it is the player's own file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failure(prefix + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(prefix + std::strerror(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        const std::string what =
            S_ISDIR(st.st_mode)                          ? coreText("Pay tables", "a folder")
            : S_ISFIFO(st.st_mode)                       ? coreText("Pay tables", "a FIFO")
            : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? coreText("Pay tables", "a device")
            : S_ISSOCK(st.st_mode)                       ? coreText("Pay tables", "a socket")
                                   : coreText("Pay tables", "not a regular file");
        return failure(
            prefix +
            fillArguments(coreText("Pay tables", "not a pay table file: it is %1"), {what}));
    }
    const std::string tooBig =
        prefix +
        fillArguments(coreText("Pay tables", "too big for a pay table file (more than %1 bytes)"),
                      {std::to_string(MaxPayTableFileBytes)});
    if (st.st_size > MaxPayTableFileBytes) {
        ::close(fd);
        return failure(tooBig);
    }
    // One byte more than allowed is asked for, so a file that grew since fstat is caught.
    std::string text(static_cast<std::size_t>(MaxPayTableFileBytes) + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failure(prefix + std::strerror(error));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > static_cast<std::size_t>(MaxPayTableFileBytes))
        return failure(tooBig);
    text.resize(got);

    std::string base = path.substr(path.find_last_of('/') + 1);
    constexpr std::string_view Extension = ".json";
    if (base.size() > Extension.size() && base.ends_with(Extension))
        base.resize(base.size() - Extension.size());
    PayTableRead read = parsePayTable(text, base, base);
    if (!read.machine)
        read.error = prefix + read.error;
    return read;
}

std::string payTableJson(const VideoPokerMachine& machine) {
    const PokerFamilyInfo& info = familyInfo(machine.family);
    const auto string = [](const std::string& text) {
        return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    std::string out = "{\n";
    out += "  \"family\": " + string(info.id) + ",\n";
    out += "  \"name\": " + string(machine.name) + ",\n";
    out += "  \"pays\": {\n";
    // A row for each line the machine has, in the family's order; a machine short of rows
    // (not a valid one) is written short, and reading it back says which line is missing.
    const std::size_t rows = std::min(info.lines.size(), machine.pays.size());
    for (std::size_t line = 0; line < rows; ++line) {
        out += "    " + string(info.lines[line].id) + ": [";
        for (int coins = 0; coins < MachineMaxCoins; ++coins) {
            if (coins > 0)
                out += ", ";
            out += std::to_string(machine.pays[line][static_cast<std::size_t>(coins)]);
        }
        out += line + 1 < rows ? "],\n" : "]\n";
    }
    out += "  }\n}\n";
    return out;
}

} // namespace velmora
