#pragma once

#include "base/CallbackHook.h"
#include "display/Color.h"
#include "display/ConsoleTypes.h"
#include "display/DrawRecord.h"
#include "display/PaintLine.h"
#include "display/Palette.h"
#include "display/StoredLine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelrin {

class CharacterEdges;
class ConsoleView;
class Reactor;
class TextMeasurer;

enum class TMouseButton { Left, Right, Middle };
enum class TScrollAction { LineBack, LineForward, PageBack, PageForward, ToStart, ToEnd, Thumb };

// The scrolling text console that every window shows, without pixels: it keeps the added
// lines as styled runs, wraps them through a TextMeasurer, scrolls, selects, finds words and
// links under the mouse, and tells a painter exactly what to draw where. A widget forwards
// size, mouse and wheel here and paints PaintLines().
class TCustomConsole {
public:
    TCustomConsole(Reactor& reactor, TextMeasurer& measurer);
    TCustomConsole(const TCustomConsole&) = delete;
    TCustomConsole& operator=(const TCustomConsole&) = delete;
    ~TCustomConsole();

    void SetView(ConsoleView* view) { m_view = view; }
    // The table that resolves system colours; the classic scheme until a front end sets one.
    void SetSystemColors(const SystemColors& colors);

    // Adding lines. Text is bytes, control codes included; a text holding CR LF adds one line
    // per piece. Bmp is a line-type glyph number (1-16, 99), 0 for none.
    void AddFg(TColor fg, std::string_view text) { AddBmp(0, fg, text); }
    void AddBmp(int bmp, TColor fg, std::string_view text);
    // Drops every raw and display line; Lines keeps what was added.
    void Clear();
    // Clear, and Lines forgets everything too: for a console whose Lines need not outlive
    // what it shows.
    void ClearAll();

    // Every added line exactly as given, oldest first, for saving and printing what the window
    // showed. Lines has its own bound, far above MaxBuffer: the oldest lines go past
    // kLinesLimit lines or kLinesByteLimit bytes, but never one still on display.
    static constexpr std::size_t kLinesLimit = 100000;
    static constexpr std::size_t kLinesByteLimit = std::size_t{8} << 20;
    std::size_t LineCount() const { return m_entries.size(); }
    std::string_view Lines(std::size_t index) const { return m_entries[index].bytes(); }
    const std::string& LastLine() const { return m_lastLine; }
    // Every raw line's text, joined with CR LF.
    std::string BufferText() const;

    std::size_t RawLineCount() const { return m_entries.size() - m_linesOnly; }
    TRawLine RawLine(std::size_t index) const;
    std::size_t DrawLineCount() const { return m_draw.size(); }
    TDrawLine DrawLine(std::size_t index) const;
    // The text of display line Index.
    std::string Items(std::size_t index) const;

    // Properties.
    const TFontSpec& Font() const { return m_fonts[0]; }
    const TFontSpec& FixedFont() const { return m_fonts[1]; }
    const TFontSpec& SymbolFont() const { return m_fonts[2]; }
    const TFontSpec& WingdingFont() const { return m_fonts[3]; }
    const TFontSpec& WebdingFont() const { return m_fonts[4]; }
    const TFontSpec& FontOf(TFontKind kind) const { return m_fonts[static_cast<int>(kind)]; }
    void SetFont(TFontKind kind, const TFontSpec& font);
    // The measurer's fonts changed outside the font settings: measure and lay out again.
    void FontsChanged();

    // Raw lines kept; 0 or less keeps all. While the user is scrolled back or selecting,
    // trimming waits, but past kScrolledBackLines more the oldest go even then. Whatever the
    // count, the raw lines hold at most RawByteLimit() bytes of runs and text (the newest
    // line always stays; 0 sets no such bound): long lines cost memory that a count of lines
    // does not see.
    static constexpr std::size_t kScrolledBackLines = 10000;
    static constexpr std::size_t kRawByteLimit = std::size_t{4} << 20;
    std::size_t RawBytes() const { return m_rawBytes; }
    std::size_t RawByteLimit() const { return m_rawByteLimit; }
    void SetRawByteLimit(std::size_t bytes) { m_rawByteLimit = bytes; }
    int MaxBuffer() const { return m_maxBuffer; }
    void SetMaxBuffer(int lines) { m_maxBuffer = lines; }
    bool TimeStamps() const { return m_timeStamps; }
    void SetTimeStamps(bool on);
    const std::string& TimestampFormat() const { return m_timestampFormat; }
    void SetTimestampFormat(const std::string& format);
    TColor TimestampColor() const { return m_timestampColor; }
    void SetTimestampColor(TColor color) { setAndRepaint(m_timestampColor, color); }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on);
    bool UseHyperLinks() const { return m_useHyperLinks; }
    void SetUseHyperLinks(bool on) { m_useHyperLinks = on; }
    bool ShowGlyphs() const { return m_showGlyphs; }
    void SetShowGlyphs(bool on);
    bool ShowSmileys() const { return m_showSmileys; }
    void SetShowSmileys(bool on);
    T4bitColor FourBitColorTheme() const { return m_theme; }
    void SetFourBitColorTheme(T4bitColor theme);
    TColor BoldColor() const { return m_boldColor; }
    void SetBoldColor(TColor color) { setAndRepaint(m_boldColor, color); }
    TColor ItalicColor() const { return m_italicColor; }
    void SetItalicColor(TColor color) { setAndRepaint(m_italicColor, color); }
    TColor LinkColor() const { return m_linkColor; }
    void SetLinkColor(TColor color) { setAndRepaint(m_linkColor, color); }
    TColor SelColor() const { return m_selColor; }
    void SetSelColor(TColor color) { setAndRepaint(m_selColor, color); }
    TColor SelFontColor() const { return m_selFontColor; }
    void SetSelFontColor(TColor color) { setAndRepaint(m_selFontColor, color); }
    // Background; runs added with it as their background follow a change.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TBackgroundStyle BackgroundStyle() const { return m_backgroundStyle; }
    void SetBackgroundStyle(TBackgroundStyle style);
    bool Logging() const { return m_logging; }
    void SetLogging(bool on) { m_logging = on; }

    // Geometry. The client size is in pixels; width is at least 40.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return m_clientWidth; }
    int ClientHeight() const { return m_clientHeight; }
    int Pos() const { return m_pos; }
    int MinPos() const { return 0; }
    int MaxPos() const { return m_draw.empty() ? 0 : static_cast<int>(m_draw.size()) - 1; }
    // Display lines drawn on the current page.
    int Page() const;
    int HorzOffset() const { return m_horzOffset; }
    int HorzRange() const { return m_widest; } // the widest display line seen

    void ScrollLinesUp(int lines);
    void ScrollLinesDown(int lines);
    void VerticalScroll(TScrollAction action, int thumb = 0);
    void HorizontalScroll(TScrollAction action, int thumb = 0);
    // Positive delta scrolls up, negative down, by the platform's wheel scroll lines.
    void MouseWheel(int delta, int wheelLines);

    // Index of the display line covering client row y, or -1.
    int FindLineAtPos(int y) const;
    // The word under a client point, joined across wrapping; empty when none.
    std::string WordAt(int x, int y) const;

    // Mouse, in client pixels.
    void MouseDown(TMouseButton button, int x, int y);
    void MouseMove(int x, int y, bool leftButtonDown);
    void MouseUp(TMouseButton button, int x, int y);
    void DblClick();
    bool Selecting() const { return m_selecting; }
    // The selected text as a release would copy it: runs after the first on each line keep
    // the codes that preceded them; display lines starting an added line begin with CR LF,
    // except the first.
    std::string SelectedText() const;
    // The same selection without any control codes: what plain-text programs should paste.
    std::string SelectedPlainText() const;
    bool HandCursor() const { return m_handCursor; }
    const std::string& LinkWord() const { return m_linkWord; }

    // What to draw, bottom line first: each visible display line with its top and segments.
    std::vector<TPaintLine> PaintLines() const;
    std::uint32_t BackgroundRgb() const { return resolve(m_color); }

    // Events; an unassigned one is skipped.
    std::function<void()> OnChange;
    // Every added line while Logging is on. Shared: each listener (a window's log, a script)
    // attaches and holds its Subscription, and detaches only itself.
    CallbackHook<const std::string&> OnLogging;
    // Every added line as given, with its glyph and colour, once it is in place and before the
    // other events. Shared: a front end that writes lines out attaches here.
    CallbackHook<int, TColor, std::string_view> OnLineAdded;
    std::function<void(const std::string& word)> OnLinkClick;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(TMouseButton button, int x, int y)> OnMouseDown;

private:
    // One run or cut piece of a display line, placed: at x its timestamp, then its glyph
    // picture, then its body (the text, or a smiley picture).
    struct Item {
        std::uint32_t part = 0;
        std::uint32_t begin = 0; // text offsets of the run's text on this line
        std::uint32_t end = 0;
        int x = 0;
        int stampWidth = 0;
        int glyphWidth = 0;
        int bodyWidth = 0; // the text's width, or a smiley picture's
        int textWidth = 0;
        bool partStart = true; // the run's first item: it carries the stamp and the codes
        int bodyX() const { return x + stampWidth + glyphWidth; }
    };
    struct VisibleLine {
        int index;
        int top;
        int bottom;
    };
    // How much of each visible line the selection covers.
    struct LineSelection {
        enum Kind { None, Whole, Partial } kind = None;
        int from = 0; // Partial: client x range
        int to = 0;
    };

    void addOneLine(int bmp, TColor fg, std::string_view text);
    StoredLine parseLine(int bmp, TColor fg, std::string_view text);
    void layoutRaw(std::size_t rawIndex);
    void breakPart(DrawRecord& line, int& x, const StoredLine& raw, std::uint32_t part);
    void putOnLine(DrawRecord& line, std::uint32_t part, std::uint32_t begin, std::uint32_t end,
                   int pieceWidth, bool piece, const PartRecord& record) const;
    void closeLine(const DrawRecord& line, int x);
    std::pair<std::size_t, int> fitChars(const StoredLine& raw, const CharacterEdges& chars,
                                         std::size_t first, int x, bool atLeastOne,
                                         const PartRecord& record) const;
    void trim(bool follow);
    int dropOldestRaw();
    void trimLines();
    void relayout();
    void remeasure();
    void setAndRepaint(TColor& field, TColor value);
    void notifyScroll();
    void repaint();
    void setPos(int pos);

    const StoredLine& rawAt(const DrawRecord& line) const;
    std::vector<Item> itemsOf(std::size_t drawIndex) const;
    int timestampWidth(const StoredLine& raw) const;
    std::string timestampText(const StoredLine& raw) const;
    int partWidth(std::uint32_t seq, const StoredLine& raw, std::uint32_t part) const;
    int lineHeight(TFontKind kind, TFontStyles style) const;
    std::uint32_t resolve(TColor color) const;

    std::vector<VisibleLine> visibleLines() const;
    std::vector<LineSelection> selectionOf(const std::vector<VisibleLine>& visible) const;
    std::pair<std::uint32_t, std::uint32_t> selectedChars(const StoredLine& raw, const Item& item,
                                                          const LineSelection& selection) const;
    void paintItem(TPaintLine& line, const StoredLine& raw, const Item& item,
                   const LineSelection& selection) const;
    int leadWidth(const PartRecord& part, int stampWidth) const;
    int bodyWidth(std::uint32_t seq, const StoredLine& raw, std::uint32_t part,
                  const PartRecord& record) const;
    int spaceWidth() const;
    std::string wordOf(std::size_t drawIndex, std::size_t itemIndex) const;
    std::string collectSelection(bool withCodes) const;
    void endSelection(bool copy);
    void updateLink(int x, int y);

    Reactor& m_reactor;
    TextMeasurer& m_measurer;
    ConsoleView* m_view = nullptr;
    const SystemColors* m_system;

    std::deque<StoredLine> m_entries; // Lines; the raw lines are the last RawLineCount()
    std::size_t m_linesOnly = 0;      // leading entries that Clear removed from display
    std::uint32_t m_firstSeq = 0;     // sequence number of m_entries.front()
    std::size_t m_entryBytes = 0;     // the bytes of every entry
    std::size_t m_rawBytes = 0;       // the footprints of the raw lines
    std::size_t m_rawByteLimit = kRawByteLimit;
    std::deque<DrawRecord> m_draw;
    // Widths of runs too wide for their record, by sequence number << 32 | run.
    mutable std::unordered_map<std::uint64_t, int> m_wideWidths;
    StoredLineBuilder m_builder;
    std::string m_lastLine;

    std::array<TFontSpec, kFontKindCount> m_fonts;
    mutable std::array<int, kFontKindCount * 8> m_heights{}; // 0: not measured yet
    mutable int m_spaceWidth = -1;
    TPalette m_palette;
    T4bitColor m_theme = T4bitColor::mIRCColor;
    int m_maxBuffer = 256;
    bool m_timeStamps = false;
    std::string m_timestampFormat = "[hh:nn]";
    TColor m_timestampColor = rgb(0x80, 0x80, 0x80);
    bool m_wordWrap = false;
    bool m_useHyperLinks = false;
    bool m_showGlyphs = true;
    bool m_showSmileys = false;
    TColor m_boldColor = clWindowText;
    TColor m_italicColor = clWindowText;
    TColor m_linkColor = rgb(0x00, 0x80, 0x00);
    TColor m_selColor = clHighlight;
    TColor m_selFontColor = clHighlightText;
    TColor m_color = clWindow;
    TBackgroundStyle m_backgroundStyle = TBackgroundStyle::bsNoBitmap;
    bool m_logging = false;

    int m_clientWidth = 200;
    int m_clientHeight = 100;
    int m_pos = 0;
    int m_horzOffset = 0;
    int m_widest = 0;

    bool m_selecting = false;
    int m_startX = -1, m_startY = -1, m_endX = -1, m_endY = -1;
    bool m_selectionFromBottom = false;
    bool m_handCursor = false;
    std::string m_linkWord;
};

} // namespace kelrin
