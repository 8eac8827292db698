// ShowInfo: the one way the suite tells the player something, behind a replaceable sink.
#pragma once

#include <functional>
#include <string>

namespace velmora {

using InfoSink = std::function<void(const std::string&)>;

// Shows text to the player and returns when it has been dismissed.
void ShowInfo(const std::string& text);

// Replaces the sink and returns the previous one. The program installs the modal message
// box; tests install a recorder. With no sink the text goes to standard error.
InfoSink setInfoSink(InfoSink sink);

} // namespace velmora
