/*
 * Alerts about incoming lines. Lines of monitored channels are echoed to the main window's channel
 * monitor, with an optional balloon. Lines in windows other than the active one get a beep.
 */
#include "session/MessageAlerts.h"

#include "display/CustomConsole.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

constexpr TColor kMonitorColor = 0x800000;

} // namespace

void EchoToMonitor(TServerForm& session, const std::string& channel, const std::string& line,
                   const std::string& balloonText) {
    // The monitor list compares without case, so "#Chan" matches a listed "#chan".
    if (!session.Monitor().Contains(channel))
        return;
    ServerMainWindow& main = session.Services().Main;
    main.ChannelMonitor().AddFg(kMonitorColor, channel + " - " + line);
    // The monitor line is added either way. The balloon needs both the Balloons setting and the
    // application being inactive.
    if (session.Settings().Misc.Balloons && !main.ApplicationActive())
        main.ShowBalloon("KelrinIRC: " + channel, balloonText);
}

void BeepWhenInactive(TServerForm& session, const TChildForm& window) {
    ServerMainWindow& main = session.Services().Main;
    if (session.Settings().Misc.BeepOnInactive && !main.IsActiveWindow(window))
        main.Beep();
}

} // namespace kelrin
