#pragma once

namespace kelrin {

class DesktopShell;
class Dialogs;
class LogFileTable;
class MainWindowLink;
class TMessageFormats;
class TNamedColors;

// What every child window uses of the program as a whole.
struct ChildWindowServices {
    MainWindowLink& Main;
    Dialogs& Prompts;
    DesktopShell& Shell;
    const TNamedColors& Colors;
    const TMessageFormats& Formats;
    LogFileTable& Logs;
};

} // namespace kelrin
