#pragma once

#include <string>

namespace kelrin {

class TChildForm;
class TServerForm;

// A line about a channel in the monitor list: the channel monitor shows channel + " - " +
// line in navy, and a balloon titled "KelrinIRC: " + channel shows balloonText while the
// program is in the background and Balloons is on. Nothing for other channels.
void EchoToMonitor(TServerForm& session, const std::string& channel, const std::string& line,
                   const std::string& balloonText);

// The system beep for a line in a window that is not the active one, with BeepOnInactive.
void BeepWhenInactive(TServerForm& session, const TChildForm& window);

} // namespace kelrin
