/*
 * Keeps a channel's members as sorted rows, which own the entries, with a case-insensitive index
 * by nick and with selection and focus held as entry pointers, so rows can move without losing
 * them. Each change is bracketed by changing and changed, so the view hears of it before and
 * after, and changed also calls OnChanged. NAMES replies arrive through AddNames until EndNames.
 */
#include "ui/NickList.h"

#include "base/WordSplitter.h"

#include <algorithm>

namespace kelrin {

namespace {

using Kind = NickListChange::Kind;

bool isStatusSymbol(char c, const TPrefixChars& prefixes) {
    // A symbol counts when it is a known nick prefix or one the server maps to a status other than
    // Member.
    return kNickPrefixes.find(c) != std::string_view::npos ||
           StatusOfPrefix(c, prefixes) != NickStatus::Member;
}

} // namespace

NickListEntry* NickList::find(std::string_view nick) const {
    const auto found = m_byNick.find(nick);
    // Const yet gives a mutable entry, as the index holds non-const pointers; Find hands out only
    // a const one.
    return found == m_byNick.end() ? nullptr : *found;
}

const NickListEntry* NickList::Find(std::string_view nick) const {
    return find(nick);
}

std::optional<std::size_t>
NickList::FindRow(const std::function<bool(const NickListEntry&)>& test) const {
    const std::size_t row = m_rows.findIf(test);
    if (row == m_rows.size())
        return std::nullopt;
    return row;
}

void NickList::ForEach(const std::function<void(const NickListEntry&)>& visit) const {
    // A test that never passes visits every row in order.
    m_rows.findIf([&](const NickListEntry& entry) {
        visit(entry);
        return false;
    });
}

const NickListEntry* NickList::Add(std::string_view nick, std::string_view address, bool ignored,
                                   bool notify) {
    // An empty nick or one already listed in any case adds nothing and gives nullptr; the new
    // entry gets no Prefix.
    if (nick.empty() || find(nick))
        return nullptr;
    auto entry = std::make_unique<NickListEntry>();
    entry->Item.Nick = nick;
    entry->Item.Address = address;
    entry->Item.Color = m_itemColor;
    entry->Item.Ignored = ignored;
    entry->Item.Notify = notify;
    const NickListEntry* added = entry.get();
    insert(std::move(entry));
    return added;
}

void NickList::AddNames(std::string_view words, const TPrefixChars& prefixes) {
    // Only the first reply of a listing clears; later replies until EndNames add to the list.
    if (!m_listing) {
        m_listing = true;
        Clear();
    }
    WordSplitter splitter(stripColon(words));
    for (std::string_view word = splitter.NextWord(); !word.empty(); word = splitter.NextWord())
        addName(word, prefixes);
}

void NickList::addName(std::string_view word, const TPrefixChars& prefixes) {
    TNickItem item;
    char first = 0;
    std::size_t symbols = 0;
    // When the server announces @ and +, "@+alice" sets both statuses and shows HighestPrefix's
    // symbol; when it announces neither, none is set and '@', the first symbol, is shown.
    for (; symbols < word.size() && isStatusSymbol(word[symbols], prefixes); ++symbols) {
        if (first == 0)
            first = word[symbols];
        const NickStatus status = StatusOfPrefix(word[symbols], prefixes);
        if (status != NickStatus::Member)
            item.Set(status, true);
    }
    const std::string_view nick = word.substr(symbols);
    if (nick.empty())
        return;
    const char prefix = HighestPrefix(item, prefixes) != 0 ? HighestPrefix(item, prefixes) : first;
    if (NickListEntry* listed = find(nick)) {
        // The reply's statuses replace the old ones, and reshow also takes the reply's spelling of
        // the nick.
        listed->Item.Status = item.Status;
        reshow(*listed, prefix, nick);
        return;
    }
    auto entry = std::make_unique<NickListEntry>();
    entry->Item = std::move(item);
    entry->Item.Nick = nick;
    entry->Item.Color = m_itemColor;
    entry->Prefix = prefix;
    insert(std::move(entry));
}

void NickList::EndNames() {
    m_listing = false;
    if (m_view)
        m_view->nickListingEnded();
}

bool NickList::SetStatus(std::string_view nick, NickStatus status, bool adding,
                         const TPrefixChars& prefixes) {
    NickListEntry* entry = find(nick);
    // Member or an unlisted nick changes nothing; the result only tells whether the nick is
    // listed.
    if (!entry || status == NickStatus::Member)
        return entry != nullptr;
    entry->Item.Set(status, adding);
    char prefix = HighestPrefix(entry->Item, prefixes);
    // With no known symbol left, adding keeps the old symbol and removing shows the bare nick.
    if (prefix == 0 && adding)
        prefix = entry->Prefix;
    reshow(*entry, prefix, entry->Item.Nick);
    return true;
}

bool NickList::Rename(std::string_view oldNick, std::string_view newNick) {
    NickListEntry* entry = find(oldNick);
    if (!entry || newNick.empty())
        return false;
    // The other entry goes first so the index never holds two entries for one nick; a change of
    // case alone finds the entry itself.
    if (const NickListEntry* other = find(newNick); other && other != entry)
        removeRow(m_rows.rowOf(*other));
    reshow(*entry, entry->Prefix, newNick);
    return true;
}

bool NickList::Remove(std::string_view nick) {
    const NickListEntry* entry = find(nick);
    if (!entry)
        return false;
    removeRow(m_rows.rowOf(*entry));
    return true;
}

void NickList::Clear() {
    const NickListChange reset{Kind::Reset};
    changing(reset);
    m_byNick.clear();
    m_selected.clear();
    m_focused = nullptr;
    m_topRow = 0;
    m_rows.clear();
    changed(reset);
}

void NickList::insert(std::unique_ptr<NickListEntry> entry) {
    const NickListChange change{Kind::Insert, m_rows.position(entry->Display())};
    changing(change);
    m_byNick.insert(entry.get());
    m_rows.insert(change.Row, std::move(entry));
    changed(change);
}

void NickList::removeRow(std::size_t row) {
    const NickListEntry* entry = &m_rows.at(row);
    const NickListChange change{Kind::Remove, row};
    changing(change);
    // The entry leaves the index, selection and focus before take destroys it, so no pointer to it
    // stays; const_cast because the index holds non-const pointers.
    m_byNick.erase(const_cast<NickListEntry*>(entry));
    m_selected.erase(entry);
    if (m_focused == entry)
        m_focused = nullptr;
    m_rows.take(row);
    changed(change);
    keepTopRow();
}

// The place is found before anything changes, so the view hears of the move first.
void NickList::reshow(NickListEntry& entry, char prefix, std::string_view nick) {
    std::string newNick(nick);
    const std::size_t from = m_rows.rowOf(entry);
    const std::size_t place = m_rows.position({prefix, newNick});
    // position counts the entry still in its row, so a later place is one less once it is taken
    // out: from row 2 to place 5 gives row 4.
    const std::size_t to = place > from ? place - 1 : place;
    const auto apply = [&] {
        entry.Prefix = prefix;
        if (newNick != entry.Item.Nick) {
            // The nick is the index's hash key, so the entry leaves the index before the nick
            // changes and goes back in after.
            m_byNick.erase(&entry);
            entry.Item.Nick = std::move(newNick);
            m_byNick.insert(&entry);
        }
    };
    if (to == from) {
        apply();
    } else {
        const NickListChange move{Kind::Move, from, to};
        changing(move);
        std::unique_ptr<NickListEntry> taken = m_rows.take(from);
        apply();
        m_rows.insert(to, std::move(taken));
        changed(move);
    }
    // Every reshow ends with an Update of the row, moved or not, so the view redraws the new text.
    const NickListChange update{Kind::Update, to};
    changing(update);
    changed(update);
}

void NickList::changing(const NickListChange& change) {
    if (m_view)
        m_view->nickListChanging(change);
}

void NickList::changed(const NickListChange& change) {
    if (m_view)
        m_view->nickListChanged(change);
    if (OnChanged)
        OnChanged(change);
}

// The top row stays where it is while it is a row of the list.
void NickList::keepTopRow() {
    if (m_topRow == 0 || m_topRow < m_rows.size())
        return;
    // With 10 rows and top row 9, removing one leaves 9 rows; 9 is not below 9, so the top row
    // becomes 8 and the view is told.
    m_topRow = m_rows.size() == 0 ? 0 : m_rows.size() - 1;
    if (m_view)
        m_view->nickTopRowChanged();
}

std::vector<std::size_t> NickList::Selected() const {
    std::vector<std::size_t> rows;
    rows.reserve(m_selected.size());
    for (const NickListEntry* entry : m_selected)
        rows.push_back(m_rows.rowOf(*entry));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void NickList::Select(std::size_t row) {
    m_selected.insert(&At(row));
    if (m_view)
        m_view->nickSelectionChanged();
}

void NickList::Deselect(std::size_t row) {
    m_selected.erase(&At(row));
    if (m_view)
        m_view->nickSelectionChanged();
}

void NickList::ClearSelection() {
    m_selected.clear();
    if (m_view)
        m_view->nickSelectionChanged();
}

std::optional<std::size_t> NickList::Focused() const {
    if (!m_focused)
        return std::nullopt;
    return m_rows.rowOf(*m_focused);
}

void NickList::SetFocused(std::optional<std::size_t> row) {
    m_focused = row ? &At(*row) : nullptr;
    if (m_view)
        m_view->nickSelectionChanged();
}

} // namespace kelrin
