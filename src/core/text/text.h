// The words the core gives a player (a hand's name, the coach's note, a refused input) pass
// through here on their way out, so a program that speaks the player's language can swap them.
// The core itself holds no catalogue: a program installs a translator (the suite its Qt one,
// velmora-odds the same catalogue read by QtCore), and without one every text is the English as
// written. Texts that are stored (the round history, orv.cfg) or read by scripts (JSON, CSV) are
// never passed through here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text for the translators' tools where it is written (a table of names), without
// translating it there; coreText() translates it where it is shown. The context groups texts as
// the translators see them.
#define VELMORA_TEXT(context, english) english

namespace velmora {

// Returns the translation of `english` in `context`, or an empty string when there is none.
using CoreTranslator = std::string (*)(const char* context, const char* english);

// Installs the program's translator; nullptr goes back to English. Set once at start, before
// any thread asks for a text.
void setCoreTranslator(CoreTranslator translator);

// `english` in the player's language, or as written. Both arguments are string literals (the
// translators' tools read them from the call), or a name marked with VELMORA_TEXT.
std::string coreText(const char* context, const char* english);

// With figures or names in it, a sentence is one pattern and its arguments, filled after
// translating, so each language puts them where it wants them:
//     fillArguments(coreText("Keno", "%1 hits pay %2 to 1"), {hits, pays})
// (and never coreText(context, pattern, {…}): the translators' tools read a call only when its
// two texts are all it has).

// A name the core keeps in English as data (a hand, a machine, a game, a chart line, a rule),
// marked where it is written with VELMORA_TEXT("Names", …), in the player's language for
// showing. A text that has no translation comes back as it is, so passing an already
// translated sentence is harmless. JSON, CSV and stored records use the English name itself.
std::string nameText(std::string_view name);

// Figures inside the core's sentences ("cost 5.81 credits"): with a point and no thousands
// marks unless the program installs the language's way (the suite does; velmora-odds keeps
// them as scripts read them).
using CoreNumberFormatter = std::string (*)(double value, int decimals);
void setCoreNumberFormatter(CoreNumberFormatter formatter);
// `value` with `decimals` decimals (0 for a whole number), as the installed formatter writes it.
std::string numberText(double value, int decimals);

// Replaces %1 … %9 in `pattern` with the arguments (a % not followed by a digit of an argument
// stays as written).
std::string fillArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);

} // namespace velmora
